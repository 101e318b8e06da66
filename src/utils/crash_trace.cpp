// Symbolises call traces with backward-cpp over libdw (function, source file and line from the
// debug information, inlined calls included).
#include "utils/crash_trace.h"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include <QStringList>

namespace tesselo {

CallTrace from_frames(void *const *frames, int count)
{
    CallTrace trace;
    trace.m_frames.assign(frames, frames + count);
    return trace;
}

CallTrace CallTrace::here(int skip)
{
    backward::StackTrace st;
    st.load_here(64);
    CallTrace trace;
    // Without this function and the callers to skip.
    for (size_t i = size_t(skip) + 1; i < st.size(); ++i)
        trace.m_frames.push_back(st[i].addr);
    return trace;
}

QString CallTrace::text() const
{
    backward::TraceResolver resolver;
    resolver.load_addresses(m_frames.data(), int(m_frames.size()));
    QStringList lines;
    int n = 0;
    for (size_t i = 0; i < m_frames.size(); ++i) {
        const backward::ResolvedTrace t =
            resolver.resolve(backward::ResolvedTrace(backward::Trace(m_frames[i], i)));
        // The debug information gives the innermost line, the functions inlined at this address
        // (innermost first, each with the place it was called from) and the real function.
        // Each function is shown with the line reached inside it.
        QStringList functions;
        std::vector<const backward::ResolvedTrace::SourceLoc *> places{&t.source};
        for (const auto &inlined : t.inliners) {
            functions << QString::fromStdString(inlined.function);
            places.push_back(&inlined);
        }
        functions << QString::fromStdString(t.object_function.empty() ? t.source.function
                                                                      : t.object_function);
        for (int k = 0; k < functions.size(); ++k) {
            const backward::ResolvedTrace::SourceLoc &place = *places[size_t(k)];
            QString line = QStringLiteral("  #%1 ").arg(n++);
            line += functions.at(k).isEmpty()
                        ? QStringLiteral("0x%1").arg(quintptr(m_frames[i]), 0, 16)
                        : functions.at(k);
            if (!place.filename.empty())
                line += QStringLiteral(" at %1:%2")
                            .arg(QString::fromStdString(place.filename))
                            .arg(place.line);
            else if (!t.object_filename.empty())
                line += QStringLiteral(" in %1").arg(QString::fromStdString(t.object_filename));
            lines << line;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tesselo
