// The network path of a video block: its URL resolver, the resolved streams, the stream chosen
// by quality (through the stream proxy when it is not played directly) and quality switches.
#include "utils/logging.h"
#include "utils/settings.h"
#include "utils/stream_proxy/live_window.h"
#include "utils/url_resolve/log_mask.h"
#include "utils/url_resolve/url_resolver.h"
#include "widgets/overlay_block.h"
#include "widgets/video_block.h"

#include <QThread>
#include <cmath>
#include <memory>

namespace tesselo {

// A resolution under way is abandoned, not waited for: the old resolver is disconnected first,
// so whatever it still reports reaches nobody, and it cleans itself up once its extractor is
// killed.
void VideoBlock::replace_url_resolver()
{
    if (m_url_resolver) {
        disconnect(m_url_resolver, nullptr, this, nullptr);
        m_url_resolver->cleanup();
        m_url_resolver->deleteLater();
    }
    m_url_resolver = new VideoURLResolver(this);
    connect(m_url_resolver, &VideoURLResolver::error, this, &VideoBlock::network_error);
    connect(m_url_resolver, &VideoURLResolver::url_resolved, this, &VideoBlock::set_video_url);
    connect(m_url_resolver, &VideoURLResolver::update_status, this,
            [this](const QString &text) { update_status(text); });
}

void VideoBlock::set_video_url(const ResolvedVideo &resolved)
{
    if (!m_video || m_closed)
        return;
    m_default_title = resolved.title;
    if (!m_video->title)
        set_title(resolved.title);
    m_streams = resolved.streams;
    m_is_live = resolved.is_live;
    const std::optional<QString> for_cell = quality_for_cell();
    if (for_cell)
        m_quality_clock.start();
    load_stream_quality(for_cell.value_or(m_video->stream_quality));
}

void VideoBlock::load_stream_quality(const QString &wanted)
{
    const auto chosen = m_streams.by_quality(wanted);
    if (!chosen)
        return;
    const auto &[name, chosen_stream] = *chosen;
    m_video->stream_quality = name;
    Stream stream = chosen_stream;
    stream.start_at_live_edge =
        m_go_to_live_edge || Settings().get(keys::streaming_live_start_at_edge);
    QString url = stream.url;
    if (stream.protocol != stream_protocol::DIRECT) {
        // A proxy that cannot serve the stream fails this video only.
        try {
            if (!m_add_stream)
                throw std::runtime_error("no stream proxy");
            url = m_add_stream(stream);
        } catch (const std::exception &e) {
            logger().error(QStringLiteral("Cannot relay ") + mask_url(stream.url) +
                           QStringLiteral(": ") + QString::fromUtf8(e.what()));
            video_driver_error(
                QStringLiteral(QT_TRANSLATE_NOOP("Video Error", "Failed to resolve URL")));
            return;
        }
    }
    if (m_is_live && stream.protocol == stream_protocol::HLS)
        read_live_window(stream);
    MediaInput input;
    input.uri = url;
    input.is_live = m_is_live;
    input.is_audio_only = stream.is_audio_only;
    input.size = size();
    input.video = *m_video;
    Q_EMIT load_video(input);
}

void VideoBlock::read_live_window(const Stream &stream)
{
    // Read off the main thread; the answer counts only for the load that asked.
    const int epoch = ++m_live_epoch;
    const QString url = stream.url;
    const HashableDict headers =
        stream.session ? stream.session->session_headers.value_or(HashableDict()) : HashableDict();
    const bool at_edge = stream.start_at_live_edge;
    auto result = std::make_shared<std::optional<LiveWindow>>();
    QThread *reader = QThread::create(
        [result, url, headers] { *result = tesselo::read_live_window(url, headers); });
    connect(reader, &QThread::finished, this, [this, result, epoch, at_edge] {
        if (epoch != m_live_epoch || !*result)
            return;
        m_behind_at_start = at_edge ? (*result)->edge_ms : (*result)->window_ms;
        m_live_edge_ms = (*result)->edge_ms;
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void VideoBlock::update_behind_live(qint64 ms)
{
    if (!m_behind_at_start)
        return;
    if (!m_live_clock.isValid()) {
        m_live_clock.start();
        m_live_time0 = ms;
    }
    // What the clock ran more than the picture (a pause, a stall) adds to where it started.
    const qint64 behind =
        std::max<qint64>(0, *m_behind_at_start + m_live_clock.elapsed() - (ms - m_live_time0));
    m_behind_live = behind > m_live_edge_ms + LIVE_EDGE_MARGIN_MS ? std::optional<qint64>(behind)
                                                                  : std::nullopt;
    m_overlay->set_behind_live(m_behind_live);
}

void VideoBlock::go_to_live()
{
    if (!guard_streamable() || !m_video || !m_is_live)
        return;
    reset();
    m_go_to_live_edge = true;
    load_stream_quality(m_video->stream_quality);
    m_go_to_live_edge = false;
}

void VideoBlock::switch_stream_quality(const QString &quality)
{
    if (!guard_streamable() || !m_video)
        return;
    m_manual_quality = true;
    change_stream_quality(quality);
}

void VideoBlock::change_stream_quality(const QString &quality)
{
    if (!guard_streamable() || !m_video || quality == m_video->stream_quality)
        return;
    reset();
    load_stream_quality(quality);
}

std::optional<QString> VideoBlock::quality_for_cell() const
{
    if (m_manual_quality || m_streams.empty() ||
        !Settings().get(keys::streaming_quality_follows_cell))
        return std::nullopt;
    // In device pixels: a picture as tall as the cell shows on screen.
    const int lines = int(std::ceil(height() * devicePixelRatioF()));
    const auto wanted = m_streams.for_height(lines);
    if (!wanted || (m_video && wanted->first == m_video->stream_quality))
        return std::nullopt;
    // Down only when even a quarter more lines would need less than the stream has: a cell that
    // shrinks a little keeps its picture.
    const qint64 have = m_video ? leading_number(m_video->stream_quality).value_or(-1) : -1;
    const auto roomy = m_streams.for_height(int(lines * 1.25));
    if (have >= lines && roomy && leading_number(roomy->first).value_or(0) >= have)
        return std::nullopt;
    return wanted->first;
}

void VideoBlock::follow_cell_size()
{
    if (!guard_initialized() || !m_video)
        return;
    const std::optional<QString> wanted = quality_for_cell();
    if (!wanted)
        return;
    // At most one switch per period: a window dragged through many sizes reloads once.
    if (m_quality_clock.isValid() && m_quality_clock.elapsed() < QUALITY_SWITCH_MIN_MS) {
        m_quality_timer.start(int(QUALITY_SWITCH_MIN_MS - m_quality_clock.elapsed()));
        return;
    }
    m_quality_clock.start();
    logger().info(QStringLiteral("The cell's size asks for stream quality %1").arg(*wanted));
    change_stream_quality(*wanted);
}

} // namespace tesselo
