// Writes the completion of each translation catalogue as C++ for the language table, so that the
// figure shown in the settings is what the catalogues hold.
// catalogue_completion OUTPUT.cpp CATALOGUE.ts...
#include "catalogue.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

// Gathers one table row per catalogue in memory and opens the output only once every catalogue has
// been read, so an unreadable or malformed one ends the run with 1 and leaves an existing output
// untouched.
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: catalogue_completion OUTPUT.cpp CATALOGUE.ts...\n");
        return 2;
    }
    QString rows;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QString error;
        const auto cat = catalogue::read(path, &error);
        if (!cat) {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(error));
            return 1;
        }
        // The key is the file name without its last suffix: de.ts with 199 of 200 current messages
        // finished gives "de", 99.
        rows += QStringLiteral("        {QStringLiteral(\"%1\"), %2},\n")
                    .arg(QFileInfo(path).completeBaseName())
                    .arg(cat->completion());
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    // The unnamed stream flushes when it is destroyed at the end of this statement; a named one
    // could still hold buffered text at commit().
    QTextStream(&out) << "// Written by the build from the translation catalogues.\n"
                         "#include \"params/languages.h\"\n\n"
                         "#include <QHash>\n\n"
                         "namespace tesselo {\n\n"
                         "int catalogue_completion(const QString &code)\n{\n"
                         "    static const QHash<QString, int> table = {\n"
                      << rows
                      << "    };\n"
                         "    return table.value(code, 0);\n}\n\n"
                         "} // namespace tesselo\n";
    // QSaveFile replaces the target only here, and a write error makes commit() fail.
    return out.commit() ? 0 : 1;
}
