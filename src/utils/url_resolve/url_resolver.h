#pragma once
// Resolving a video block's web address on a thread of its own: the candidates from the resolver
// patterns, the priority setting and the fixed rule; the resolution loop; results and status
// texts back to the block as queued signals.

#include "models/stream.h"
#include "params/constants.h"
#include "utils/url_resolve/resolver_errors.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QThread;

namespace tesselo {

// The candidates in order after their is_able_to_handle tests; the settings are read afresh.
std::vector<URLResolver> pick_resolvers(const QString &url, const CancelFlag &cancel);

// Tries the candidates in order; NoResolverPlugin moves on, any other failure ends the loop.
// `status` receives the translated status texts. Absent when no candidate produced a result.
std::optional<ResolvedVideo> resolve_url(const QString &url, const CancelFlag &cancel,
                                         const std::function<void(const QString &)> &status);

class VideoURLResolverWorker final : public QObject
{
    Q_OBJECT
public:
    explicit VideoURLResolverWorker(CancelFlag cancel)
        : m_cancel(std::move(cancel))
    {}

public Q_SLOTS:
    void resolve(const QString &url);

Q_SIGNALS:
    void url_resolved(const tesselo::ResolvedVideo &resolved);
    void error();
    void update_status(const QString &text);

private:
    CancelFlag m_cancel;
};

// Owned by a video block. cleanup() abandons a resolution under way without waiting for it: the
// extractor process is killed, the worker thread ends and deletes itself, and nothing it still
// reports reaches the block.
class VideoURLResolver final : public QObject
{
    Q_OBJECT
public:
    explicit VideoURLResolver(QObject *parent = nullptr);
    ~VideoURLResolver() override;

    void resolve(const QString &url);
    void cleanup();

Q_SIGNALS:
    void url_resolved(const tesselo::ResolvedVideo &resolved);
    void error();
    void update_status(const QString &text);
    void resolve_requested(const QString &url, QPrivateSignal);

private:
    CancelFlag m_cancel;
    QThread *m_thread = nullptr;
    VideoURLResolverWorker *m_worker = nullptr;
};

} // namespace tesselo
