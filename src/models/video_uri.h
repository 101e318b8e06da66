#pragma once
// Where a video is: a streaming or web URL, or an existing local file named by an absolute path.
// Also the validation result shared by the records built from stored or user-given data.

#include <QString>
#include <QVector>
#include <optional>
#include <utility>
#include <variant>

namespace tesselo {

// One offending field of a record.
struct FieldError
{
    QString field;   // "uri", "rate", "crop" ...
    QString code;    // machine-readable reason, e.g. "path.not_absolute"
    QString message; // e.g. path "a.mp4" is not absolute
};

// A record failed validation; the record is rejected whole.
struct ValidationFailure
{
    QVector<FieldError> errors;
    // "uri: path \"x\" is not absolute; rate: ..." (for the debug log)
    QString text() const;
};

// Either a valid value or the failure that lists every offending field.
template <class T> class Validated
{
public:
    Validated(T value)
        : m_v(std::move(value))
    {}
    Validated(ValidationFailure failure)
        : m_v(std::move(failure))
    {}

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T &value() const & { return std::get<0>(m_v); }
    T &value() & { return std::get<0>(m_v); }
    T &&value() && { return std::get<0>(std::move(m_v)); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }
    // Only when !ok().
    const ValidationFailure &failure() const { return std::get<1>(m_v); }

private:
    std::variant<T, ValidationFailure> m_v;
};

// Schemes a video URL may have.
inline constexpr const char *VIDEO_URL_SCHEMES[] = {"http", "https", "rtsp", "rtp",
                                                    "udp",  "rtmp",  "mms",  "mmsh"};
inline constexpr int VIDEO_URL_MAX_LENGTH = 2083;

class VideoURI
{
public:
    enum class Kind { URL, FILE };

    // An empty URL; only as a placeholder (default-constructed records, containers).
    VideoURI() = default;

    // Tried first as a URL, then as an absolute path to an existing regular file; a `file:` URI
    // stands for its path.
    static Validated<VideoURI> parse(const QString &text);
    // The location of a record the program built itself moments ago (another process, a
    // snapshot): the kind is decided as in parse(), but the file is not required to exist.
    static VideoURI trusted(const QString &text);

    // Each check alone: nullopt when the text passes.
    static std::optional<FieldError> check_url(const QString &text);
    static std::optional<FieldError> check_path(const QString &text);

    Kind kind() const { return m_kind; }
    bool is_url() const { return m_kind == Kind::URL; }
    bool is_local_file() const { return m_kind == Kind::FILE; }
    // The text as held: the URL, or the path with native separators.
    const QString &text() const { return m_text; }
    // URLs: the scheme in lower case; files: empty.
    QString scheme() const;
    // Files: the file name with extension; URLs: empty.
    QString name() const;
    // URL with scheme http or https: the only locations that go through URL resolution.
    bool is_http_url() const;

    bool operator==(const VideoURI &o) const { return m_kind == o.m_kind && m_text == o.m_text; }
    bool operator!=(const VideoURI &o) const { return !(*this == o); }

private:
    VideoURI(Kind kind, QString text)
        : m_kind(kind)
        , m_text(std::move(text))
    {}
    Kind m_kind = Kind::URL;
    QString m_text;
};

} // namespace tesselo
