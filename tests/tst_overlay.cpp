// The overlay over a video block: its elements, its slots and signals, and the floating variants.
#include "main/startup.h"
#include "params/constants.h"
#include "utils/settings.h"
#include "widgets/overlay_bars.h"
#include "widgets/overlay_block.h"
#include "widgets/overlay_buttons.h"
#include "widgets/overlay_floating.h"
#include "widgets/overlay_widget.h"

#include "test_main.h"

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace tesselo;

namespace {

// Stands in for the video block: counts what the overlay hands on to it.
class Block : public QWidget
{
public:
    using QWidget::QWidget;
    // The counters start at zero with every new Block. For a child overlay, presses and releases
    // count what its elements ignored, as Qt then passes the event to the parent; a floating
    // overlay has to hand events on itself.
    int activity = 0;
    int presses = 0;
    int releases = 0;
    int double_clicks = 0;
    int wheels = 0;

protected:
    bool event(QEvent *e) override
    {
        // The activity event is a custom number outside the named QEvent types, so the switch
        // works on int to take both kinds of label.
        switch (int(e->type())) {
        case OVERLAY_ACTIVITY_EVENT:
            ++activity;
            return true;
        case QEvent::MouseButtonPress:
            ++presses;
            break;
        case QEvent::MouseButtonRelease:
            ++releases;
            break;
        case QEvent::MouseButtonDblClick:
            ++double_clicks;
            break;
        case QEvent::Wheel:
            ++wheels;
            break;
        default:
            break;
        }
        return QWidget::event(e);
    }
};

// Sends straight to the widget without a hit test, so positions outside it are possible, and
// returns after handling, so counters and spies can be read at once. `button` is the one that
// caused the event and `buttons` those still held: a move has no causing button, and a release of
// the last one leaves none held.
void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// grab() renders the widget off-screen, so it need not be shown. The point counts image pixels,
// which match widget coordinates at a scale of 1.
QColor pixel(QWidget *w, QPoint at)
{
    return w->grab().toImage().pixelColor(at);
}

// Closer to `a` than to `b` in every channel sum.
bool nearer(const QColor &c, const QColor &a, const QColor &b)
{
    // Sum of the channel differences; alpha is left out. For (200, 40, 40) the distance to red is
    // 55 + 40 + 40 = 135 and to white 55 + 215 + 215 = 485, so it is nearer to red. A tie counts
    // as not nearer.
    auto d = [](const QColor &x, const QColor &y) {
        return qAbs(x.red() - y.red()) + qAbs(x.green() - y.green()) + qAbs(x.blue() - y.blue());
    };
    return d(c, a) < d(c, b);
}

} // namespace

// Checks the overlay by feeding it state through its slots and input through synthetic mouse
// events, then reading its elements, its signals and its painted pixels. The tests put the overlay
// on a Block, whose counters show which events the overlay kept and which it passed on; some build
// a single bar or label without one. The later tests cover the variants that are windows of their
// own and must track the block's place on screen.
class tst_Overlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        init_resources();
        QIcon::setThemeName(QStringLiteral("dark"));
    }

    void set_position_data()
    {
        // Position and length are in milliseconds. A length of -1 means live, with no progress
        // bar; 0 still counts as a file whose length is not known yet.
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("time_text");
        QTest::addColumn<bool>("time_visible");
        QTest::addColumn<bool>("progress_visible");
        QTest::addColumn<qreal>("progress");

        // 65000 ms is 1:05, written "01:05" to match the two minute digits of "10:00". Progress is
        // 65 / 600, about 0.108.
        QTest::newRow("file") << qint64(65000) << qint64(600000) << 400 << "01:05 / 10:00" << true
                              << true << 65.0 / 600;
        // 4000000 ms is 4000 s, or 1 h 6 min 40 s, so both times take the hour form. The text
        // drops the half second of 30500 ms, while the progress value keeps it.
        QTest::newRow("long file") << qint64(30500) << qint64(4000000) << 400
                                   << "00:00:30 / 01:06:40" << true << true << 30500.0 / 4e6;
        // At a width of 250 the time gives way to the progress bar.
        QTest::newRow("narrow file") << qint64(65000) << qint64(600000) << 250 << "01:05 / 10:00"
                                     << false << true << 65.0 / 600;
        QTest::newRow("live") << qint64(5000) << qint64(-1) << 400 << "0:05" << true << false
                              << 0.0;
        // Even narrower than the row above, but a live stream has no progress bar to make room
        // for, so the time stays.
        QTest::newRow("narrow live")
            << qint64(3725000) << qint64(-1) << 200 << "01:02:05" << true << false << 0.0;
        // Zero of zero must come out as progress 0.0, with the bar shown.
        QTest::newRow("no length yet")
            << qint64(0) << qint64(0) << 400 << "0:00 / 0:00" << true << true << 0.0;
    }
    void set_position()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, length);
        QFETCH(int, width);
        QFETCH(QString, time_text);
        QFETCH(bool, time_visible);
        QFETCH(bool, progress_visible);
        QFETCH(qreal, progress);

        Block block;
        // The block is the Qt parent and deletes the overlay, so the tests never delete it
        // themselves.
        auto *overlay = new OverlayBlock(&block);
        overlay->resize(width, 200);
        // isVisible() is true only when the ancestors are shown too, so the block has to be shown
        // before the checks.
        block.show();
        overlay->set_position(position, length);
        QCOMPARE(overlay->time_label()->text(), time_text);
        QCOMPARE(overlay->time_label()->isVisible(), time_visible);
        QCOMPARE(overlay->progress_bar()->isVisible(), progress_visible);
        QCOMPARE(overlay->progress_bar()->isEnabled(), progress_visible);
        // The placeholder takes the bar's place, so one of the two is visible and never both.
        QCOMPARE(overlay->progress_placeholder()->isVisible(), !progress_visible);
        QCOMPARE(overlay->progress_bar()->position(), progress);
        QVERIFY(!overlay->hover_time_label()->isVisible());

        // The width rule holds on resizes as well.
        overlay->resize(width > 250 ? 250 : 400, 200);
        QCOMPARE(overlay->time_label()->isVisible(), !progress_visible || width <= 250);
    }

    void hover_time_follows_the_mouse()
    {
        Block block;
        auto *overlay = new OverlayBlock(&block);
        overlay->resize(400, 200);
        block.show();
        overlay->set_position(0, 600000);
        // Lets the layout finish, so that the bar has its final width before positions are derived
        // from it.
        QApplication::processEvents();
        OverlayProgressBar *bar = overlay->progress_bar();
        OverlayShortLabelFloating *hover = overlay->hover_time_label();
        QSignalSpy over(bar, &OverlayProgressBar::mouse_over);

        // Forty percent of 600 s is 240 s, hence the text "4:00" below. The expected fraction is
        // taken from the rounded pixel, not from 0.4.
        const int x = qRound(bar->width() * 0.4);
        mouse(bar, QEvent::MouseMove, QPoint(x, 5), Qt::NoButton, Qt::NoButton);
        QCOMPARE(over.count(), 1);
        QCOMPARE(over.at(0).at(1).toReal(), qreal(x) / bar->width());
        QCOMPARE(hover->text(), QStringLiteral("4:00"));
        QVERIFY(hover->isVisible());
        // The signal reports the point on the bar's top edge in overlay coordinates, whatever the
        // mouse's y was; the label is placed from it.
        const QPoint top = bar->mapTo(overlay, QPoint(x, 0));
        QCOMPARE(over.at(0).at(0).toPoint(), top);
        // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the row below
        // it: the label sits on the bar without gap or overlap.
        QCOMPARE(hover->geometry().bottom() + 1, top.y());
        // A label of even width has no exact middle pixel, hence the tolerance of one.
        QVERIFY(qAbs(hover->geometry().center().x() - top.x()) <= 1);
        QCOMPARE(block.activity, 0); // hovering is not dragging

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bar, &leave);
        QVERIFY(!hover->isVisible());

        // Without a length nothing is known to show.
        OverlayShortLabelFloating bare;
        bare.on_mouse_over(QPoint(50, 50), 0.5);
        QVERIFY(bare.isHidden());
    }

    void dragging_the_progress_bar_seeks_and_keeps_the_overlay()
    {
        Block block;
        auto *overlay = new OverlayBlock(&block);
        overlay->resize(400, 200);
        block.show();
        overlay->set_position(0, 100000);
        QApplication::processEvents();
        OverlayProgressBar *bar = overlay->progress_bar();
        QSignalSpy picked(overlay, &OverlayBlock::set_vid_pos);
        const int w = bar->width();

        mouse(bar, QEvent::MouseButtonPress, QPoint(w / 4, 5), Qt::LeftButton, Qt::LeftButton);
        mouse(bar, QEvent::MouseMove, QPoint(w / 2, 5), Qt::NoButton, Qt::LeftButton);
        // Dragging beyond the right end is held at 1.0 rather than giving a fraction above one.
        mouse(bar, QEvent::MouseMove, QPoint(w + 50, 5), Qt::NoButton, Qt::LeftButton);
        mouse(bar, QEvent::MouseButtonRelease, QPoint(w, 5), Qt::LeftButton, Qt::NoButton);
        // The press and the two moves each pick a position; the release picks none.
        QCOMPARE(picked.count(), 3);
        QCOMPARE(picked.at(0).at(0).toReal(), qreal(w / 4) / w);
        QCOMPARE(picked.at(1).at(0).toReal(), qreal(w / 2) / w);
        QCOMPARE(picked.at(2).at(0).toReal(), 1.0);
        // Activity is reported by the two moves, not by the press.
        QCOMPARE(block.activity, 2);
        QCOMPARE(block.presses, 1);  // the press passes on
        QCOMPARE(block.releases, 0); // the release does not pause the video

        // Moving with another button, or a right release, belongs to the block.
        mouse(bar, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::RightButton);
        mouse(bar, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton, Qt::NoButton);
        // Still three picks: the right button does not seek, and its release is the one the block
        // counts.
        QCOMPARE(picked.count(), 3);
        QCOMPARE(block.releases, 1);
    }

    void volume_bar_data()
    {
        QTest::addColumn<int>("y"); // -1: the bar's height
        QTest::addColumn<qreal>("volume");
        // The bar is vertical and y grows downwards, so the top is full volume and the bottom
        // silence. A point far below is held at 0.0 instead of going negative.
        QTest::newRow("top edge") << 0 << 1.0;
        QTest::newRow("bottom edge") << -1 << 0.0;
        QTest::newRow("below the bar") << 500 << 0.0;
    }
    void volume_bar()
    {
        QFETCH(int, y);
        QFETCH(qreal, volume);
        Block block;
        auto *overlay = new OverlayBlock(&block);
        overlay->resize(400, 300);
        block.show();
        QApplication::processEvents();
        OverlayVolumeBar *bar = overlay->volume_bar();
        QCOMPARE(bar->width(), 23);
        QVERIFY(bar->height() <= 92);
        QSignalSpy picked(overlay, &OverlayBlock::set_volume);
        // The bar's height is known only after the layout, so the table marks it with -1 and it is
        // filled in here.
        const QPoint at(10, y < 0 ? bar->height() : y);
        mouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(bar, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        // The press sets the volume and the release adds nothing. Unlike on the progress bar, the
        // press is kept from the block as well.
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toReal(), volume);
        QCOMPARE(block.presses, 0);
        QCOMPARE(block.releases, 0);

        mouse(bar, QEvent::MouseMove, QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(picked.last().at(0).toReal(), 1.0);
        QCOMPARE(block.activity, 1);
    }

    void loop_marks_data()
    {
        QTest::addColumn<qreal>("start");
        QTest::addColumn<qreal>("end");
        QTest::addColumn<QList<int>>("marks"); // per mille of the width, rounded up on the pixel
        // A start of 0.0 and an end above 1.0 stand for "not set" and draw no mark; the other
        // values are fractions of the width.
        QTest::newRow("none") << 0.0 << 100.0 << QList<int>{};
        QTest::newRow("start only") << 0.25 << 100.0 << QList<int>{250};
        QTest::newRow("end only") << 0.0 << 0.75 << QList<int>{750};
        QTest::newRow("both") << 0.2 << 0.6 << QList<int>{200, 600};
        QTest::newRow("end beyond") << 0.5 << 150.0 << QList<int>{500};
    }
    void loop_marks()
    {
        QFETCH(qreal, start);
        QFETCH(qreal, end);
        QFETCH(QList<int>, marks);
        OverlayProgressBar bar;
        bar.set_loop_start(start);
        bar.set_loop_end(end);
        // The size changes after the marks are set, so they must be placed by the width at
        // painting time.
        bar.resize(200, 23);
        const QImage image = bar.grab().toImage();
        // Scans one row and collects every pure green column, so a mark wider than one pixel would
        // add extra values and fail the comparison.
        QList<int> found;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, 10) == QColor(Qt::green))
                found << x;
        QList<int> expected;
        // With a width of 200, 250 per mille lands on column 50, and 200 and 600 per mille on 40
        // and 120.
        for (int m : marks)
            expected << int(std::ceil(200 * m / 1000.0));
        QCOMPARE(found, expected);
    }

    void mute_hides_the_volume_bar()
    {
        Block block;
        auto *overlay = new OverlayBlock(&block);
        overlay->resize(400, 300);
        block.show();
        // Muting hides the bar but must not touch its value: the same 0.4 is expected after
        // unmuting.
        overlay->set_volume_position(0.4);
        overlay->set_is_muted(true);
        QVERIFY(!overlay->volume_bar()->isVisible());
        QVERIFY(overlay->volume_button()->is_off());
        QCOMPARE(overlay->volume_button()->shown_icon(), OverlayIcon::SPEAKER);
        overlay->set_is_muted(false);
        QVERIFY(overlay->volume_bar()->isVisible());
        QCOMPARE(overlay->volume_bar()->position(), 0.4);
        QCOMPARE(overlay->volume_button()->shown_icon(), OverlayIcon::SPEAKER_SOUND);

        overlay->set_volume_button_visible(false);
        QVERIFY(!overlay->volume_button()->isVisible());
    }

    void info_label_hides_two_seconds_after_its_last_text()
    {
        Block block;
        auto *overlay = new OverlayBlock(&block);
        block.show();
        // The timer is driven by hand, so the test does not spend the two seconds.
        QTimer *timer = overlay->info_timer();
        QVERIFY(!overlay->info_label()->isVisible());
        overlay->set_info_label(QStringLiteral("Speed: 1.5"));
        QVERIFY(overlay->info_label()->isVisible());
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 2000);
        timer->stop(); // as if almost run out: every new text starts the 2 s again
        overlay->set_info_label(QStringLiteral("Zoom: 1.1"));
        QCOMPARE(overlay->info_label()->text(), QStringLiteral("Zoom: 1.1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        // Fires the signal by name through the meta-object, as QTimer does not let other classes
        // emit it directly. The label must hide in response.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QVERIFY(!overlay->info_label()->isVisible());
    }

    void colour_rules_data()
    {
        // Only the lightness of the contrast column is compared; the hue must come from the colour
        // itself.
        QTest::addColumn<QString>("color");
        QTest::addColumn<QColor>("contrast");
        QTest::addColumn<int>("mid_lightness");
        QTest::addColumn<QColor>("progress");
        // The middle tone is 100 lightness steps towards the contrast: white goes from 255 to 155,
        // black from 0 to 100.
        QTest::newRow("white") << "white" << QColor(Qt::black) << 155 << QColor(Qt::red);
        QTest::newRow("black") << "#000000" << QColor(Qt::white) << 100 << QColor(Qt::red);
        // Progress is normally red, which would not stand out on a reddish colour, so red and pink
        // expect green.
        QTest::newRow("red") << "red" << QColor(Qt::black) << 28 << QColor(Qt::green);
        QTest::newRow("pink") << "#ff40c0" << QColor(Qt::black) << 60 << QColor(Qt::green);
        // Lightness is (194 + 36) / 2 = 115, which counts as dark: the contrast is white and the
        // middle tone rises to 215.
        QTest::newRow("purple") << "#5724c2" << QColor(Qt::white) << 215 << QColor(Qt::red);
    }
    void colour_rules()
    {
        QFETCH(QString, color);
        QFETCH(QColor, contrast);
        QFETCH(int, mid_lightness);
        QFETCH(QColor, progress);
        OverlayBar bar;
        bar.set_color(color);
        QCOMPARE(bar.contrast_color().lightness(), contrast.lightness());
        QCOMPARE(bar.contrast_color().hslHue(), QColor(color).hslHue());
        QCOMPARE(bar.mid_contrast_color().lightness(), mid_lightness);
        QCOMPARE(bar.progress_color(), progress);
        // A name that cannot be parsed is ignored and the previous colour stays.
        bar.set_color(QStringLiteral("not a colour"));
        QCOMPARE(bar.color(), QColor(color));
    }

    void colour_reaches_every_element()
    {
        Block block;
        auto *overlay = new OverlayBlock(&block);
        overlay->set_color(QStringLiteral("#5724c2"));
        const auto elements = overlay->findChildren<OverlayWidget *>();
        // findChildren searches nested children too but leaves out the overlay itself. Adding or
        // removing an element changes this number.
        QCOMPARE(elements.size(), 10);
        for (OverlayWidget *e : elements)
            QCOMPARE(e->color(), QColor(QStringLiteral("#5724c2")));
    }

    void grab_shows_the_painted_overlay()
    {
        Block block;
        block.resize(400, 300);
        auto *overlay = new OverlayBlock(&block);
        overlay->resize(400, 300);
        block.show();
        overlay->set_color(QStringLiteral("#ffffff"));
        overlay->set_label(QStringLiteral("clip"));
        // Half of the length is played, so a quarter along the bar is filled and three quarters
        // along is empty.
        overlay->set_position(30000, 60000);
        overlay->set_is_paused(true);
        QApplication::processEvents();
        const QImage image = overlay->grab().toImage();
        // Elements can sit inside nested parents, so their local points are mapped into the
        // overlay before the image is read.
        auto at = [&](QWidget *w, QPoint p) { return image.pixelColor(w->mapTo(overlay, p)); };

        OverlayProgressBar *bar = overlay->progress_bar();
        const QColor filled = at(bar, QPoint(bar->width() / 4, 10));
        const QColor empty = at(bar, QPoint(bar->width() * 3 / 4, 10));
        QVERIFY(nearer(filled, Qt::red, Qt::white));
        QVERIFY(nearer(empty, Qt::white, Qt::red));
        QVERIFY(nearer(at(overlay->title_label(), QPoint(2, 2)), Qt::white, Qt::black));
        // The play triangle in mid grey on white, in the middle of the paused button.
        OverlayButton *play = overlay->play_pause_button();
        const QColor icon = at(play, QPoint(12, 11));
        const QColor background = at(play, QPoint(1, 1));
        QVERIFY(icon.lightness() < background.lightness());
        // No border while inactive; the centre shows nothing of the overlay.
        QCOMPARE(image.pixelColor(200, 150).alpha(), 0);
        overlay->set_is_active(true);
        // The first image is a snapshot, so a new one is needed to see the border. It must cover x
        // = 2 and have ended by x = 8.
        const QImage active = overlay->grab().toImage();
        QVERIFY(active.pixelColor(2, 150).alpha() > 0);
        QCOMPARE(active.pixelColor(8, 150).alpha(), 0);
    }

    void buttons_draw_their_state_data()
    {
        QTest::addColumn<int>("which"); // 0 play/pause, 1 mute
        QTest::addColumn<bool>("state");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("foreground");
        // The same pixel is probed in both states: inside the triangle when paused, between the
        // two bars when playing. This tells the icons apart, as (15, 11) does for the mute button.
        QTest::newRow("paused: triangle") << 0 << true << QPoint(12, 11) << true;
        QTest::newRow("playing: gap between bars") << 0 << false << QPoint(12, 11) << false;
        QTest::newRow("playing: left bar") << 0 << false << QPoint(7, 11) << true;
        QTest::newRow("sound: bar") << 1 << false << QPoint(15, 11) << true;
        QTest::newRow("muted: no bar") << 1 << true << QPoint(15, 11) << false;
        QTest::newRow("muted: speaker") << 1 << true << QPoint(9, 11) << true;
    }
    void buttons_draw_their_state()
    {
        QFETCH(int, which);
        QFETCH(bool, state);
        QFETCH(QPoint, probe);
        QFETCH(bool, foreground);
        Block block;
        auto *overlay = new OverlayBlock(&block);
        // The two accessors return different pointer types, so one side is cast to the common base
        // for the conditional.
        OverlayButton *button = which == 0
                                    ? static_cast<OverlayButton *>(overlay->play_pause_button())
                                    : overlay->volume_button();
        // The probe points in the table are fixed pixels and hold for this size alone.
        QCOMPARE(button->size(), QSize(23, 23));
        if (which == 0)
            overlay->set_is_paused(state);
        else
            overlay->set_is_muted(state);
        const QColor c = pixel(button, probe);
        // Rows with false require merely that the pixel is not the foreground colour; the corner
        // check below covers the background.
        QCOMPARE(c.rgb() == button->foreground().rgb(), foreground);
        QCOMPARE(pixel(button, QPoint(0, 0)).rgb(), button->background().rgb());
    }

    void play_pause_spins_until_the_state_arrives()
    {
        Block block;
        auto *overlay = new OverlayBlock(&block);
        OverlayPlayPauseButton *button = overlay->play_pause_button();
        overlay->set_is_in_progress();
        QVERIFY(button->is_in_progress());
        // While spinning the ring replaces the icon: the centre of the ring is empty.
        QCOMPARE(pixel(button, QPoint(11, 11)).rgb(), button->background().rgb());
        // Five pixels above the centre lies on the ring, so something must be painted there.
        QCOMPARE(pixel(button, QPoint(11, 6)).rgb() != button->background().rgb(), true);
        // Any real state ends the spinning. For this button "off" means playing, that is, not
        // paused.
        overlay->set_is_paused(false);
        QVERIFY(!button->is_in_progress());
        QVERIFY(button->is_off());
    }

    void buttons_click_on_press_and_keep_the_release()
    {
        Block block;
        auto *overlay = new OverlayBlock(&block);
        QSignalSpy exit(overlay, &OverlayBlock::exit_clicked);
        QSignalSpy play(overlay, &OverlayBlock::play_pause_clicked);
        QSignalSpy mute(overlay, &OverlayBlock::mute_unmute_clicked);
        const QPoint c(11, 11);
        mouse(overlay->exit_button(), QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        mouse(overlay->exit_button(), QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        // Qt sends a double-click event in place of the second press of a quick pair, so it has to
        // count as a click or fast clicking would lose every other one.
        mouse(overlay->play_pause_button(), QEvent::MouseButtonDblClick, c, Qt::LeftButton,
              Qt::LeftButton);
        mouse(overlay->volume_button(), QEvent::MouseButtonPress, c, Qt::RightButton,
              Qt::RightButton);
        mouse(overlay->volume_button(), QEvent::MouseButtonRelease, c, Qt::RightButton,
              Qt::NoButton);
        QCOMPARE(exit.count(), 1);
        QCOMPARE(play.count(), 1);
        QCOMPARE(mute.count(), 0);
        // The two are the left press on the exit button and the right press on the volume button.
        QCOMPARE(block.presses, 2); // presses pass on, the double click does not
        QCOMPARE(block.double_clicks, 0);
        QCOMPARE(block.releases, 1); // only the right release reaches the block
    }

    void title_elides_in_the_middle()
    {
        OverlayLabel label;
        label.resize(140, 23);
        const QString title = QStringLiteral("a very long title of a holiday video.mkv");
        label.set_label(title);
        const QString shown = label.shown_label();
        // U+2026 is the ellipsis. The start and the end both survive, so the file extension stays
        // readable.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(QLatin1Char('a')));
        QVERIFY(shown.endsWith(QStringLiteral("mkv")));
        // The full title is kept and shortened anew for the current width, so widening the label
        // brings it all back.
        label.resize(2000, 23);
        QCOMPARE(label.shown_label(), title);
    }

    // A file name may hold line breaks; the one-line title shows them as spaces.
    void title_shows_line_breaks_as_spaces()
    {
        OverlayLabel label;
        label.resize(2000, 23);
        // Each break character becomes one space, so "\r\n" gives two. U+2028 is the Unicode line
        // separator and counts as a break too.
        label.set_label(QStringLiteral("holiday\nday 2\r\nbeach\u2028final.mp4"));
        QCOMPARE(label.shown_label(), QStringLiteral("holiday day 2  beach final.mp4"));
    }

    void activity_reaches_the_block()
    {
        Block block;
        auto *overlay = new OverlayBlock(&block);
        QEvent activity(static_cast<QEvent::Type>(OVERLAY_ACTIVITY_EVENT));
        QApplication::sendEvent(overlay, &activity);
        QCOMPARE(block.activity, 1);
        QCOMPARE(overlay->opacity_effect()->opacity(), 0.5);
        // Without mouse tracking Qt reports moves only while a button is held, and plain hovering
        // would go unnoticed.
        QVERIFY(overlay->hasMouseTracking());
    }

    void floating_overlay_follows_its_block()
    {
        QWidget window;
        window.setGeometry(100, 100, 500, 400);
        auto *block = new Block(&window);
        block->setGeometry(30, 20, 200, 150);
        auto *overlay = new OverlayBlockFloating(block);
        // As a window of its own it is not moved or clipped by Qt along with its parent, so its
        // place is compared in global coordinates.
        QVERIFY(overlay->isWindow());
        QVERIFY(overlay->windowFlags() & Qt::Tool);
        QVERIFY(overlay->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(overlay->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!overlay->is_opaque());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The rectangle is in the block's coordinates; the overlay turns it into a place on
        // screen.
        overlay->follow_geometry(QRect(QPoint(0, 0), block->size()));
        overlay->show();
        QTRY_COMPARE(overlay->pos(), block->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(overlay->size(), QSize(200, 150));

        // Moving the window leaves the block's geometry inside its parent unchanged, so the
        // overlay must notice moves of the window as well.
        window.move(300, 250);
        QTRY_COMPARE(overlay->pos(), block->mapToGlobal(QPoint(0, 0)));
        // No second follow_geometry call is made: the overlay has to take the new place and size
        // from the block's own change.
        block->setGeometry(60, 40, 250, 180);
        QTRY_COMPARE(overlay->pos(), block->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(overlay->size(), QSize(250, 180));

        // A double click or a wheel turn on the overlay acts on the block.
        mouse(overlay, QEvent::MouseButtonDblClick, QPoint(100, 90), Qt::LeftButton,
              Qt::LeftButton);
        // Qt does not pass mouse or wheel events from a window up to its parent, so the overlay
        // has to hand them on. The delta of -120 is one wheel notch down.
        QWheelEvent wheel(QPointF(100, 90), overlay->mapToGlobal(QPoint(100, 90)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(overlay, &wheel);
        QCOMPARE(block->double_clicks, 1);
        QCOMPARE(block->wheels, 1);

        QEvent activity(static_cast<QEvent::Type>(OVERLAY_ACTIVITY_EVENT));
        QApplication::sendEvent(overlay, &activity);
        QCOMPARE(block->activity, 1);

        block->hide();
        QVERIFY(!overlay->isVisible());
    }

    void fake_invisible_overlay_hides_off_screen()
    {
        QWidget window;
        window.setGeometry(100, 100, 500, 400);
        auto *block = new Block(&window);
        block->setGeometry(30, 20, 200, 150);
        auto *overlay = new OverlayFakeInvisible(block);
        overlay->follow_geometry(QRect(QPoint(0, 0), block->size()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!overlay->is_fake_visible());

        // hide() only pretends here: the window stays visible to Qt but turns fully transparent,
        // lets mouse events through and moves away.
        overlay->hide();
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_COMPARE(overlay->windowOpacity(), 0.0);
        // The target is minus the overlay's own size, 200 by 150, which puts it just outside the
        // top left of the screen origin.
        QTRY_COMPARE(overlay->pos(), QPoint(-200, -150));

        // Showing must undo every part of the pretence: mouse handling, place and opacity.
        overlay->show();
        QVERIFY(overlay->is_fake_visible());
        QVERIFY(!overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_COMPARE(overlay->pos(), block->mapToGlobal(QPoint(0, 0)));
        QTRY_COMPARE(overlay->windowOpacity(), 1.0);

        window.move(200, 150); // hidden again, moves stay off-screen
        overlay->hide();
        QTRY_COMPARE(overlay->pos(), QPoint(-200, -150));
    }

    void opaque_floating_overlay_masks_to_its_elements()
    {
        // The setting is read while the overlay is built, so it is on just around the constructor;
        // the overlay stays opaque after it is switched off.
        Settings().set(keys::internal_opaque_hw_overlay, true);
        Block block;
        block.resize(400, 300);
        auto *overlay = new OverlayBlockFloating(&block);
        Settings().set(keys::internal_opaque_hw_overlay, false);
        QVERIFY(overlay->is_opaque());
        // The usual half opacity is absent in this mode, so the shape of the window is what leaves
        // the video uncovered.
        QVERIFY(!overlay->graphicsEffect());
        QVERIFY(!overlay->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(overlay->hover_time_label()->is_opaque());
        overlay->follow_geometry(QRect(0, 0, 400, 300));
        overlay->set_position(1000, 60000);
        block.show();
        overlay->show();
        QApplication::processEvents();

        QRegion mask = overlay->elements_mask();
        // geometry() is relative to the label's parent, so the parent's offset is added to compare
        // it with the mask.
        const QRect title = overlay->title_label()->geometry().translated(
            overlay->title_label()->parentWidget()->mapTo(overlay, QPoint(0, 0)));
        QVERIFY(mask.contains(title.center()));
        QVERIFY(!mask.contains(QPoint(200, 150)));
        QVERIFY(!mask.contains(QPoint(0, 0)));
        // Being active adds the border to the mask: the corner and the left edge now belong to it
        // while the centre stays open. The mask is a copy, so it is fetched again.
        overlay->set_is_active(true);
        mask = overlay->elements_mask();
        QVERIFY(mask.contains(QPoint(0, 0)));
        QVERIFY(mask.contains(QPoint(2, 150)));
        QVERIFY(!mask.contains(QPoint(200, 150)));
    }
};

TESSELO_TEST_MAIN(tst_Overlay)
#include "tst_overlay.moc"
