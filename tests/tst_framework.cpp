// The manager framework: command registry and references, context, event filters, the window.
#include "player/managers_manager.h"
#include "player/player.h"

#include "test_main.h"

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace tesselo;

namespace {

// Shared by the recording managers of all windows. It also takes "manager:init" and note()
// entries, so a test that builds a window and then looks at events has to clear it in between. The
// event part is the number of the QEvent type: 1000 for User, 82 for ContextMenu.
QStringList g_seen; // "manager:event" in the order filters saw events

// A manager whose name, commands and handling of context menus are constructor arguments. Its
// handlers, init() and note() write to g_seen under that name, so the order of calls across
// several managers can be compared as one list.
class RecordingManager : public ManagerBase
{
    Q_OBJECT
public:
    RecordingManager(Context &ctx, QWidget *parent, QString name, CommandMap cmds,
                     bool consume_context_menu = false)
        : ManagerBase(ctx, parent)
        , m_name(std::move(name))
        , m_cmds(std::move(cmds))
        , m_consume(consume_context_menu)
    {}
    CommandMap commands() override { return m_cmds; }
    EventMap event_map() override
    {
        // The entry is written before the decision, so a consumed event still shows up in g_seen.
        // Returning true keeps the event from further filters, and that happens just for
        // ContextMenu in a manager built with the consume flag. The lambda holds this, so it must
        // not be called once the manager is gone.
        auto record = [this](QEvent *e) {
            g_seen << m_name + QLatin1Char(':') + QString::number(int(e->type()));
            return m_consume && e->type() == QEvent::ContextMenu;
        };
        return {{QEvent::ContextMenu, record}, {QEvent::MouseMove, record}, {QEvent::User, record}};
    }
    void init() override { g_seen << m_name + QStringLiteral(":init"); }
    void note(const QString &what) { g_seen << m_name + QLatin1Char(':') + what; }

Q_SIGNALS:
    void told(const QString &what);

private:
    QString m_name;
    CommandMap m_cmds;
    bool m_consume;
};

Command constant(QVariant v)
{
    return [v](const QVariantList &) { return v; };
}

// A window made of recording managers. The constructor fills the inherited tables and then calls
// init(), which works from them and so has to come last. A bad table surfaces as an exception out
// of the constructor.
class TestWindow : public ManagersManager
{
    Q_OBJECT
public:
    explicit TestWindow(bool clash, std::vector<const char *> context = {},
                        QStringList commands = {}, std::vector<ConnectionGroup> rows = {})
    {
        required_context = std::move(context);
        required_commands = std::move(commands);
        connections = std::move(rows);
        auto make = [](QString name, CommandMap cmds, bool consume = false) -> Factory {
            // Copies name, commands and flag into the factory, which runs after make() has
            // returned; captures by reference would dangle.
            return [=](Context &ctx, QWidget *parent) -> ManagerBase * {
                return new RecordingManager(ctx, parent, name, cmds, consume);
            };
        };
        // Order counts here: managers are initialised in this sequence, and the clash message
        // names the later one. With clash set, single_mode repeats "active" and "close", which
        // active_block and window_state already provide. The menu is the one manager that consumes
        // context menus.
        managers = {
            {QStringLiteral("window_state"),
             make(QStringLiteral("window_state"), {{QStringLiteral("close"), constant(1)}})},
            {QStringLiteral("drag_n_drop"), make(QStringLiteral("drag_n_drop"), {})},
            {QStringLiteral("active_block"),
             make(QStringLiteral("active_block"), {{QStringLiteral("active"), constant(2)}})},
            {QStringLiteral("single_mode"),
             make(QStringLiteral("single_mode"),
                  clash ? CommandMap{{QStringLiteral("active"), constant(3)},
                                     {QStringLiteral("close"), constant(3)}}
                        : CommandMap{})},
            {QStringLiteral("menu"), make(QStringLiteral("menu"), {}, true)},
        };
        // One list gives two orders: filter_event() walks it from the front, while events sent to
        // the window meet the last entry first.
        event_filters = QStringList{QStringLiteral("window_state"), QStringLiteral("drag_n_drop"),
                                    QStringLiteral("active_block"), QStringLiteral("single_mode"),
                                    QStringLiteral("menu")};
        global_event_filters = QStringList{QStringLiteral("drag_n_drop")};
        init();
    }
};

} // namespace

// Each test builds the registry, context or window it needs; g_seen is what they share. Faulty
// tables are checked by exact exception text, so rewording such a message means changing it here
// too.
class tst_Framework : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each test function, so entries from an earlier test's windows do
    // not count.
    void init() { g_seen.clear(); }

    void clash_names_the_later_manager()
    {
        try {
            TestWindow w(true);
            QFAIL("the window was built despite a command clash");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("single_mode has conflicting commands: {'active', 'close'}"));
        }
    }

    void and_not_evaluates_lazily()
    {
        Commands cmds;
        int x_calls = 0, y_calls = 0;
        bool x = false;
        cmds.add({{QStringLiteral("x"),
                   [&](const QVariantList &) {
                       ++x_calls;
                       return QVariant(x);
                   }},
                  {QStringLiteral("y"), [&](const QVariantList &) {
                       ++y_calls;
                       return QVariant(false);
                   }}});
        // With x false the AND stops at its first operand, so y is not called. With x true it goes
        // on to y, whose false NOT turns into true. The OR then stops at the true x. That makes
        // three calls of x and one of y.
        const auto pred = cmds.resolve(AND({"x", NOT("y")}));
        QCOMPARE(pred().toBool(), false);
        QCOMPARE(y_calls, 0);
        x = true;
        QCOMPARE(pred().toBool(), true);
        QCOMPARE(y_calls, 1);
        QCOMPARE(cmds.resolve(OR({"x", "y"}))().toBool(), true);
        QCOMPARE(y_calls, 1);
        QCOMPARE(x_calls, 3);
        // Operands are looked up when evaluated, plain names when resolved.
        const auto late = cmds.resolve(AND({"x", "later"}));
        // x is still true, so evaluation gets past it to the unknown name; with x false the lookup
        // would not happen and nothing would throw.
        QVERIFY_EXCEPTION_THROWN(late(), CommandError);
        cmds.add({{QStringLiteral("later"), constant(true)}});
        QCOMPARE(late().toBool(), true);
        QVERIFY_EXCEPTION_THROWN(cmds.resolve("missing"), CommandError);
    }

    void calls_with_fixed_arguments()
    {
        struct Target
        {
            int sum = 0;
            void add(int a, const QString &b) { sum += a + b.toInt(); }
            bool is_over(int limit) const { return sum > limit; }
        } target;
        Commands cmds;
        // make_command() ties a member function to its object and hands it the QVariant arguments
        // as typed parameters: 3 plus "4" read as a number gives 7.
        cmds.add({{QStringLiteral("add"), make_command(&target, &Target::add)},
                  {QStringLiteral("is_over"), make_command(&target, &Target::is_over)}});
        cmds.resolve(CommandRef::call(QStringLiteral("add"), {3, QStringLiteral("4")}))();
        QCOMPARE(target.sum, 7);
        QCOMPARE(cmds.resolve(NOT(CommandRef::call(QStringLiteral("is_over"), {5})))().toBool(),
                 false);
        QVERIFY_EXCEPTION_THROWN(cmds.run(QStringLiteral("add"), {1}), CommandError);
    }

    void context_entries()
    {
        constexpr ContextKey<int> counter{"counter"};
        constexpr ContextKey<bool> flag{"flag"};
        Context ctx;
        int n = 0;
        // The function runs on each read and nothing is cached, which the growing counter shows:
        // 1, then 2.
        ctx.set_computed<int>(counter, [&] { return ++n; });
        QCOMPARE(ctx.value(counter), 1);
        QCOMPARE(ctx.value(counter), 2);
        QVERIFY(!ctx.contains(flag.name()));
        QVERIFY_EXCEPTION_THROWN(ctx.value(flag), ContextError);
        ctx.set(flag, true);
        QCOMPARE(ctx.value(flag), true);
    }

    // Every name the window's code refers to outside its tables is resolved when it is built.
    void window_resolves_every_name_when_built()
    {
        Player player;
        for (const char *name : ctx::all_names)
            QVERIFY2(player.context().contains(name), name);
        QVERIFY(player.commands().contains(QStringLiteral("warning")));

        // Both unknown names are expected in a single message, context entries before commands, so
        // the check must not stop at the first.
        struct Unresolved : TestWindow
        {
            Unresolved()
                : TestWindow(false, {"no_such_entry"}, {QStringLiteral("no_such_command")})
            {}
        };
        try {
            Unresolved w;
            QFAIL("the window was built with unresolved names");
        } catch (const std::logic_error &e) {
            QCOMPARE(
                QString::fromUtf8(e.what()),
                QStringLiteral("unresolved: context entry no_such_entry, command no_such_command"));
        }
    }

    // Rows name their ends; a misspelt or mistyped end stops the window from being built.
    void connection_rows_resolve_their_ends()
    {
        // Two rows share one signal and just the first target varies, so the good case also shows
        // one signal reaching two managers in row order.
        struct Linked : TestWindow
        {
            explicit Linked(const char *to)
                : TestWindow(false, {}, {},
                             {{QStringLiteral("menu"),
                               {link("menu", &RecordingManager::told, to, &RecordingManager::note),
                                link("menu", &RecordingManager::told, "single_mode",
                                     &RecordingManager::note)}}})
            {}
        };
        {
            Linked w("drag_n_drop");
            g_seen.clear();
            Q_EMIT w.manager<RecordingManager>(QStringLiteral("menu"))->told(QStringLiteral("x"));
            QCOMPARE(g_seen, QStringList({"drag_n_drop:x", "single_mode:x"}));
        }
        // The sender is the window, a TestWindow, while the signal belongs to RecordingManager.
        // The row compiles all the same, so the mismatch has to be caught at run time.
        struct WindowEnd : TestWindow
        {
            WindowEnd()
                : TestWindow(
                      false, {}, {},
                      {{QStringLiteral("menu"),
                        {link(WINDOW, &RecordingManager::told, "menu", &RecordingManager::note)}}})
            {}
        };
        // Construction is wrapped in functions so that the exception arises inside the loop's try,
        // not while the table is being made.
        const QList<std::pair<std::function<void()>, QString>> faults = {
            {[] { Linked w("drag_n_dorp"); },
             QStringLiteral("connection menu -> drag_n_dorp: no manager named drag_n_dorp")},
            {[] { WindowEnd w; },
             QStringLiteral("connection window -> menu: the window has another class")},
        };
        for (const auto &[build, text] : faults) {
            try {
                build();
                QFAIL("the window was built");
            } catch (const std::logic_error &e) {
                QCOMPARE(QString::fromUtf8(e.what()), text);
            }
        }
    }

    void event_filter_order()
    {
        TestWindow w(false);
        QCOMPARE(g_seen, QStringList({"window_state:init", "drag_n_drop:init", "active_block:init",
                                      "single_mode:init", "menu:init"}));
        QCOMPARE(w.commands().names(), QStringList({"active", "close"}));

        // The window's own filters: the one installed last sees events first.
        g_seen.clear();
        QEvent user(QEvent::User);
        QApplication::sendEvent(&w, &user);
        QCOMPARE(g_seen, QStringList({"menu:1000", "single_mode:1000", "active_block:1000",
                                      "drag_n_drop:1000", "window_state:1000"}));

        // A context-menu request consumed by the menu reaches no other filter.
        g_seen.clear();
        // The menu was installed last and so is asked first; its true ends the filtering at once.
        QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(1, 1));
        QApplication::sendEvent(&w, &menu_event);
        QCOMPARE(g_seen, QStringList({"menu:82"}));

        // Events passed on by filter_event go in list order.
        g_seen.clear();
        QVERIFY(!w.filter_event(&user));
        QCOMPARE(g_seen, QStringList({"window_state:1000", "drag_n_drop:1000", "active_block:1000",
                                      "single_mode:1000", "menu:1000"}));

        // Global filters see events of any object once the window filters the application.
        g_seen.clear();
        // This object has no link to the window, so entries can come only through the
        // application-wide filter, which passes events to the managers in the global list.
        QObject other;
        qApp->installEventFilter(&w);
        QApplication::sendEvent(&other, &user);
        qApp->removeEventFilter(&w);
        QCOMPARE(g_seen, QStringList({"drag_n_drop:1000"}));
    }

    void main_window_hands_on_arguments()
    {
        Player player;
        QSignalSpy spy(&player, &Player::arguments_received);
        // Both paths must arrive in one signal as one list, not in a signal per file.
        player.process_arguments({QStringLiteral("a.mp4"), QStringLiteral("b.mp4")});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), QStringList({"a.mp4", "b.mp4"}));
        QVERIFY(player.hasMouseTracking());
        QVERIFY(player.acceptDrops());
        QVERIFY(player.manager(QStringLiteral("log")));
    }
};

TESSELO_TEST_MAIN(tst_Framework)
#include "tst_framework.moc"
