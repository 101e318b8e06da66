#include <QtTest>
class tst_X : public QObject { Q_OBJECT private Q_SLOTS: void t() {} };
QTEST_GUILESS_MAIN(tst_X)
#include "tst_shared.moc"
