/*
 * Resolves a URL on a thread of its own by trying resolvers in turn. VideoURLResolver stays with
 * its owner and passes each request by signal to the worker, whose resolve() calls resolve_url and
 * signals back status texts and then a result or an error. resolve_url takes the candidates from
 * pick_resolvers and returns the first answer. Owner and worker share one cancel flag, which
 * cleanup() sets for good, so a cleaned-up object cannot be used again.
 */
#include "utils/url_resolve/url_resolver.h"

#include "models/resolver_pattern_match.h"
#include "models/setting_records.h"
#include "utils/logging.h"
#include "utils/qt_helpers.h"
#include "utils/settings.h"
#include "utils/url_resolve/log_mask.h"
#include "utils/url_resolve/resolvers.h"

#include <QThread>

namespace tesselo {

namespace {

const Logger &logger()
{
    static const Logger l(QStringLiteral("VideoURLResolver"));
    return l;
}

bool able(URLResolver r, const QString &url, const CancelFlag &cancel)
{
    switch (r) {
    case URLResolver::LIVE_EXTRACTOR:
        return LiveExtractorResolver::is_able_to_handle(url, cancel);
    case URLResolver::SITE_EXTRACTOR:
        return SiteExtractorResolver::is_able_to_handle(url);
    case URLResolver::DIRECT:
        return true;
    }
    return false;
}

std::unique_ptr<ResolverBase> make_resolver(URLResolver r, const QString &url,
                                            const CancelFlag &cancel)
{
    switch (r) {
    case URLResolver::LIVE_EXTRACTOR:
        return std::make_unique<LiveExtractorResolver>(url, cancel);
    case URLResolver::SITE_EXTRACTOR:
        return std::make_unique<SiteExtractorResolver>(url, cancel);
    case URLResolver::DIRECT:
        break;
    }
    // DIRECT leaves the switch to end here, so callers get a resolver for any value and need no
    // null check.
    return std::make_unique<DirectResolver>(url, cancel);
}

const char *class_name(URLResolver r)
{
    switch (r) {
    case URLResolver::LIVE_EXTRACTOR:
        return "LiveExtractorResolver";
    case URLResolver::SITE_EXTRACTOR:
        return "SiteExtractorResolver";
    case URLResolver::DIRECT:
        break;
    }
    return "DirectResolver";
}

QString status_text(URLResolver r)
{
    if (r == URLResolver::DIRECT)
        return translate("Video Status", "Playing URL directly");
    // The name is filled in after translation, so a translation can place it anywhere in the
    // sentence.
    return translate("Video Status", "Resolving URL via {RESOLVER_NAME}")
        .replace(QStringLiteral("{RESOLVER_NAME}"), resolver_display_name(r));
}

} // namespace

std::vector<URLResolver> pick_resolvers(const QString &url, const CancelFlag &cancel)
{
    SettingsStore &settings = Settings();
    const std::vector<URLResolver> order =
        resolver_order(url, settings.get(keys::streaming_resolver_priority_patterns),
                       settings.get(keys::streaming_resolver_priority));
    // The designated site's only candidate is tried without asking it first.
    if (order.size() == 1)
        return order;
    // Each candidate is asked before the first one runs, and the order of preference is kept. The
    // list can end up empty, which resolve_url reports as no result.
    std::vector<URLResolver> out;
    for (URLResolver r : order)
        if (able(r, url, cancel))
            out.push_back(r);
    return out;
}

std::optional<ResolvedVideo> resolve_url(const QString &url, const CancelFlag &cancel,
                                         const std::function<void(const QString &)> &status)
{
    // The callback must be set, since calling an empty std::function throws. It runs on the
    // caller's thread.
    status(translate("Video Status", "Picking URL resolvers"));
    for (URLResolver r : pick_resolvers(url, cancel)) {
        status(status_text(r));
        logger().debug(QStringLiteral("Trying to resolve URL with ") +
                       QString::fromLatin1(class_name(r)));
        // Only NoResolverPlugin moves on to the next candidate; any other exception leaves the
        // loop and reaches the caller.
        try {
            return make_resolver(r, url, cancel)->resolve();
        } catch (const NoResolverPlugin &e) {
            logger().debug(QString::fromLatin1(class_name(r)) + QStringLiteral(" passed: ") +
                           mask_urls_in(QString::fromUtf8(e.what())));
        }
    }
    return std::nullopt;
}

void VideoURLResolverWorker::resolve(const QString &url)
{
    // Takes the untranslated text: QT_TRANSLATE_NOOP only marks a literal for the translation
    // tools, and the lookup happens here.
    auto fail = [this](const char *text) {
        Q_EMIT update_status(translate("Video Error", text));
        Q_EMIT error();
    };
    try {
        const auto resolved =
            resolve_url(url, m_cancel, [this](const QString &text) { Q_EMIT update_status(text); });
        if (resolved)
            Q_EMIT url_resolved(*resolved);
        else
            fail(QT_TRANSLATE_NOOP("Video Error", "Failed to resolve URL"));
    } catch (const std::exception &e) {
        // Checked before the kind of failure, since stopping a request or process can surface as
        // any of them. An abandoned resolution reports neither status nor error.
        if (is_cancelled(m_cancel)) {
            logger().debug(QStringLiteral("Resolution abandoned: ") + mask_url(url));
            return;
        }
        if (dynamic_cast<const StreamOfflineError *>(&e)) {
            logger().debug(QStringLiteral("Stream is offline"));
            fail(QT_TRANSLATE_NOOP("Video Error", "Stream is offline"));
        } else if (dynamic_cast<const BadURLException *>(&e)) {
            logger().error(mask_urls_in(QString::fromUtf8(e.what())));
            fail(QT_TRANSLATE_NOOP("Video Error", "Failed to resolve URL"));
        } else {
            logger().error(QStringLiteral("URL resolver exception: ") +
                           mask_urls_in(QString::fromUtf8(e.what())));
            fail(QT_TRANSLATE_NOOP("Video Error", "Failed to resolve URL"));
        }
    }
}

VideoURLResolver::VideoURLResolver(QObject *parent)
    : QObject(parent)
    , m_cancel(make_cancel_flag())
    , m_thread(new QThread)
    , m_worker(new VideoURLResolverWorker(m_cancel))
{
    // Needed for the result to travel in a signal between threads, where Qt queues a copy of the
    // argument.
    qRegisterMetaType<tesselo::ResolvedVideo>();
    m_thread->setObjectName(QStringLiteral("VideoURLResolver"));
    // The worker is created without a parent because Qt does not move an object that has one. From
    // here its slots run on the new thread.
    m_worker->moveToThread(m_thread);
    connect(m_worker, &VideoURLResolverWorker::url_resolved, this, &VideoURLResolver::url_resolved);
    connect(m_worker, &VideoURLResolverWorker::error, this, &VideoURLResolver::error);
    connect(m_worker, &VideoURLResolverWorker::update_status, this,
            &VideoURLResolver::update_status);
    connect(this, &VideoURLResolver::resolve_requested, m_worker, &VideoURLResolverWorker::resolve);
    // The thread outlives its owner when a resolution is abandoned; it tidies up after itself.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
}

VideoURLResolver::~VideoURLResolver()
{
    cleanup();
}

void VideoURLResolver::resolve(const QString &url)
{
    // Returns at once. Requests wait in the worker thread's event queue and are handled one after
    // another.
    Q_EMIT resolve_requested(url, QPrivateSignal());
}

void VideoURLResolver::cleanup()
{
    // Makes a second call harmless, such as the destructor's after an explicit cleanup.
    if (!m_thread)
        return;
    // Set first, so a resolution under way stops at its next poll and the thread can get back to
    // its event loop.
    m_cancel->store(true);
    disconnect(m_worker, nullptr, this, nullptr);
    disconnect(this, nullptr, m_worker, nullptr);
    // Takes effect only when the running slot returns. There is no wait(), so the owner is not
    // held up by a slow extractor.
    m_thread->quit();
    // Both objects delete themselves once the thread has finished, so the pointers must not be
    // used after this.
    m_thread = nullptr;
    m_worker = nullptr;
}

} // namespace tesselo
