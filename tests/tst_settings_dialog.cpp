#include <QtTest>
class tst_Xsettings_dialog : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Xsettings_dialog)
#include "tst_settings_dialog.moc"
