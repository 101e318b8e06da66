#pragma once
// UI language codes: English plus the translated catalogues.

#include <QStringList>

namespace tesselo {

inline const QString DEFAULT_LANGUAGE = QStringLiteral("en_US");
inline const QStringList UI_LANGUAGE_CODES = {
    QStringLiteral("ar_SA"), QStringLiteral("de_DE"), QStringLiteral("en_US"),
    QStringLiteral("es_ES"), QStringLiteral("fr_FR"), QStringLiteral("hu_HU"),
    QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"),
    QStringLiteral("nl_NL"), QStringLiteral("pl_PL"), QStringLiteral("pt_BR"),
    QStringLiteral("ru_RU"), QStringLiteral("zh_CN")};

// The system locale's name when it is a UI language, else en_US.
QString system_default_language();

} // namespace tesselo
