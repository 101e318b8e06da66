#include <QtTest>
class tst_Xsettings_apply : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_Xsettings_apply)
#include "tst_settings_apply.moc"
