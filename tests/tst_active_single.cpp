#include <QtTest>
class tst_ActiveSingle : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_ActiveSingle)
#include "tst_active_single.moc"
