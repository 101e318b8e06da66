#include <QtTest>
class tst_Collection : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_Collection)
#include "tst_collection.moc"
