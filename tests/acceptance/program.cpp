#include "program.h"

#include <appcore/outsidefiles.h>
#include <appcore/startup.h>
#include <appcore/winutils.h>
#include <dbman/dbman.h>
#include <theme/theme.h>
#include <logs/classlogs.h>

#include <support/jsonfiles.h>
#include <support/testhome.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace acceptance {

namespace {

constexpr int readyLimitMs = 90000;
constexpr int slideMs = 5000;

Warnings*& activeWarnings()
{
    static Warnings* instance = nullptr;
    return instance;
}

void collectItems(QQuickItem* item, QList<QQuickItem*>& items)
{
    if (!item)
        return;
    items << item;
    for (QQuickItem* child : item->childItems())
        collectItems(child, items);
}

// Shown where a user can see it: the item and every item above it visible and not faded out.
bool seen(QQuickItem* item)
{
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0.0)
            return false;
    }
    return true;
}

// The program's own log lines that a test of ordinary use may meet, each with its reason; any
// other line at WARNING or above is a fault the test reports.
bool ordinaryLogLine(const QString& line)
{
    static const QRegularExpression known[] = {
        // A fresh data root: each of the project's files starts empty the first time it is read.
        QRegularExpression(QStringLiteral("^readConfigFile \\(\\S+\\) File \".*\" not existing, creating empty database$")),
        // A core may send its project before the window is made; the start loads it once it is.
        QRegularExpression(QStringLiteral("^reloadDb \\(\\S+\\) Skipping received reload of main database due "
                                          "application GUI still not initialized$")),
    };
    for (const QRegularExpression& pattern : known) {
        if (pattern.match(line).hasMatch())
            return true;
    }
    return false;
}

// The file dialog's own field for the file name: the line edit that is no part of a combo box.
QLineEdit* fileNameField(QFileDialog* dialog)
{
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (edit->isVisible() && edit->isEnabled() && !qobject_cast<QComboBox*>(edit->parentWidget()))
            return edit;
    }
    return nullptr;
}

// Save or Open: the button of the dialog's button box that accepts it.
QAbstractButton* acceptButton(QFileDialog* dialog)
{
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isVisible())
                return button;
        }
    }
    return nullptr;
}

void leftClick(QQuickWindow* window, const QPoint& at)
{
    // A click into a window activates it on a desktop (after a dialog of another window, say);
    // the offscreen platform has no window manager to do that.
    if (!window->isActive()) {
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window, 1000);
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    Program::settle(150);
}

QFileDialog* waitForFileDialog()
{
    QFileDialog* dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = Program::shownFileDialog()) != nullptr; }, 10000))
        return nullptr;
    Program::settle(200);
    return dialog;
}

} // namespace

int execTest(QObject* test, int argc, char* argv[])
{
    int result = 1;
    QTimer::singleShot(0, test, [&] {
        result = QTest::qExec(test, argc, argv);
        QCoreApplication::exit(result);
    });
    QApplication::exec();
    return result;
}

Setup setupOfRun()
{
    const QByteArray name = qgetenv("TAVODESK_ACCEPTANCE_SETUP");
    if (name == "offline")
        return Setup::Offline;
    if (name == "client")
        return Setup::Client;
    return Setup::Demo;
}

QString setupName(Setup setup)
{
    switch (setup) {
    case Setup::Demo:
        return QStringLiteral("demo");
    case Setup::Offline:
        return QStringLiteral("offline");
    case Setup::Client:
        return QStringLiteral("client");
    }
    return QString();
}

// --- Warnings --------------------------------------------------------------

void Warnings::install()
{
    activeWarnings() = this;
    m_previous = qInstallMessageHandler(&Warnings::handle);
}

void Warnings::uninstall()
{
    qInstallMessageHandler(m_previous);
    activeWarnings() = nullptr;
}

QStringList Warnings::take()
{
    QMutexLocker lock(&m_mutex);
    const QStringList lines = m_lines;
    m_lines.clear();
    return lines;
}

bool Warnings::harmless(const QString& message)
{
    // Qt's own messages that say nothing about the program here, each with its reason.
    static const QRegularExpression known[] = {
        // A session bus is not always there in CI; the program does not use one.
        QRegularExpression(QStringLiteral("^QDBusConnection: session D-Bus connection")),
        // The offscreen platform sizes the file dialog's window without the hints of its layout,
        // and neither raises it nor lets its name completion's popup grab the keyboard.
        QRegularExpression(
            QStringLiteral("^This plugin does not support (propagateSizeHints|raise|grabbing the keyboard)\\(?\\)?$")),
    };
    for (const QRegularExpression& pattern : known) {
        if (pattern.match(message).hasMatch())
            return true;
    }
    return false;
}

void Warnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Warnings* self = activeWarnings();
    if (self && type != QtDebugMsg && type != QtInfoMsg && !harmless(message)) {
        QMutexLocker lock(&self->m_mutex);
        const QString where = QString::fromUtf8(context.file ? context.file : "");
        self->m_lines << (where.isEmpty() ? message : QStringLiteral("%1:%2: %3").arg(where).arg(context.line).arg(message));
    }
    if (self && self->m_previous)
        self->m_previous(type, context, message);
}

// --- Program ---------------------------------------------------------------

Program::Program(Setup setup)
    : m_setup(setup)
{
}

Program::~Program() { stop(); }

bool Program::running() const { return m_app && !m_app->startup()->endRequested(); }

DbMan* Program::db() const { return m_app ? DbMan::getInstance() : nullptr; }

QQuickWindow* Program::window() const { return m_app ? qobject_cast<QQuickWindow*>(m_app->getRoot()) : nullptr; }

QString Program::dataRoot() const { return QDir(m_home.path()).filePath(QStringLiteral("data/Velko/Tavodesk/")); }

QString Program::localProject() const { return dataRoot() + QStringLiteral("conf/0/"); }

bool Program::prepare()
{
    if (!m_home.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    testsupport::useHome(m_home.path());

    const QString conf = dataRoot() + QStringLiteral("conf/");
    QJsonObject pref { { "last_ver", "1.0.22" } };
    if (m_setup == Setup::Demo)
        pref.insert(QStringLiteral("demo_mode"), true);
    if (!testsupport::writeJson(conf + QStringLiteral("user_pref.json"), pref)) {
        m_error = QStringLiteral("the user's preferences could not be written");
        return false;
    }
    return true;
}

bool Program::startCore()
{
    if (!startBrokerAndCore())
        return false;
    // A panel paired with this broker, chosen as the default device.
    const QJsonObject device { { "name", "Panel" }, { "serial", "S1" }, { "flags", 1 }, { "index", "1" }, { "type", 0 },
        { "hostname", "" }, { "ipaddress", m_broker->host() } };
    return testsupport::writeJson(dataRoot() + QStringLiteral("conf/devices.json"),
               { { "default_device", "1" }, { "devices", QJsonObject { { "1", device } } } })
        && writePairingFile(QStringLiteral("1"));
}

bool Program::start()
{
    if (m_setup == Setup::Client && !startCore())
        return false;
    AppStartup::setIdentity();
    // As main and the start-up do: this program holds the data root's single instance, and a
    // later start hands its files to the program's own hand-over.
    if (WinUtils::isAlreadyRunning()) {
        m_error = QStringLiteral("another program holds the data root");
        return false;
    }
    m_app = new AppCore;
    auto* outside = new OutsideFiles(*m_app, {});
    WinUtils::setFileReceiver([outside](const QString& file) { outside->handOver({ file }); });
    WinUtils::listenForRaise([app = m_app] { app->startup()->raiseWindow(); });
    if (!m_app->startup()->startUp()) {
        m_error = QStringLiteral("the start-up failed");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < readyLimitMs) {
        if (m_app->appGuiStatus() == NetMan::APP_GUI_STATUS_READY && prefWindow()
            && !window()->property("loadingScreenVisible").toBool())
            break;
        settle(100);
    }
    if (m_app->appGuiStatus() != NetMan::APP_GUI_STATUS_READY || !prefWindow()) {
        m_error = QStringLiteral("the program did not get ready within %1 ms").arg(readyLimitMs);
        return false;
    }
    if (m_setup == Setup::Client && m_app->netManMode() != NetMan::NET_MAN_MODE_CLIENT) {
        m_error = QStringLiteral("the program is not the core's client");
        return false;
    }
    // The update notice opens once, a little after the start; a user confirms it first.
    settle(2500);
    if (QQuickItem* confirm = find(QStringLiteral("disclaimerConfirm"))) {
        if (!click(confirm) || !QTest::qWaitFor([this] { return !find(QStringLiteral("disclaimerConfirm")); }, slideMs)) {
            m_error = QStringLiteral("the update notice did not close on its confirm button");
            return false;
        }
    }
    // A core's bus driver reports its missing bus, which opens the notifications over the home
    // page; the user closes them before anything else.
    if (m_setup == Setup::Client)
        closeNotifications();
    window()->requestActivate();
    settle(500);
    // The ordinary start logs nothing at WARNING or above.
    return startedCleanly();
}

void Program::closeNotifications()
{
    if (QQuickItem* close = find(QStringLiteral("notificationClose"))) {
        click(close);
        (void)QTest::qWaitFor([this] { return !find(QStringLiteral("notificationClose")); }, 5000);
        settle(300);
    }
}

void Program::stop()
{
    if (m_app) {
        m_app->startup()->exitApp();
        m_app->startup()->shutDown();
        m_app = nullptr;
        WinUtils::releaseInstance();
    }
    m_wire.reset();
    m_core.reset();
    m_broker.reset();
}

void Program::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// --- Finding and touching --------------------------------------------------

QList<QQuickItem*> Program::findAll(const QString& objectName, bool visibleOnly) const
{
    QList<QQuickItem*> items;
    QList<QQuickItem*> found;
    if (QQuickWindow* root = window())
        collectItems(root->contentItem(), items);
    for (QQuickItem* item : qAsConst(items)) {
        if (item->objectName() == objectName && (!visibleOnly || seen(item)))
            found << item;
    }
    return found;
}

QQuickItem* Program::find(const QString& objectName, bool visibleOnly) const
{
    return findAll(objectName, visibleOnly).value(0);
}

QQuickItem* Program::findIn(QQuickItem* below, const QString& objectName, bool visibleOnly) const
{
    return findWhere([&](QQuickItem* item) { return item->objectName() == objectName && (!visibleOnly || seen(item)); },
        below);
}

QQuickItem* Program::findWhere(const std::function<bool(QQuickItem*)>& match, QQuickItem* below) const
{
    QList<QQuickItem*> items;
    collectItems(below ? below : (window() ? window()->contentItem() : nullptr), items);
    for (QQuickItem* item : qAsConst(items)) {
        if (match(item))
            return item;
    }
    return nullptr;
}

QQuickItem* Program::waitFor(const QString& objectName, int ms) const
{
    QElapsedTimer waited;
    waited.start();
    do {
        if (QQuickItem* item = find(objectName))
            return item;
        settle(50);
    } while (waited.elapsed() < ms);
    return nullptr;
}

QQuickItem* Program::tileOf(const QString& elementKey) const
{
    // Tiles stand in the grids of the strip's pages; the current page's first.
    QQuickItem* found = nullptr;
    findWhere([&](QQuickItem* item) {
        QQuickItem* parent = item->parentItem();
        if (!parent || parent->objectName() != QLatin1String("Control_Page_grid") || !seen(item))
            return false;
        QObject* element = item->property("element").value<QObject*>();
        if (!element || element->property("id").toString() != elementKey)
            return false;
        if (!found)
            found = item;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (centre.x() >= 0 && centre.x() < window()->width()) {
            found = item;
            return true;
        }
        return false;
    });
    return found;
}

void Program::reveal(QQuickItem* item)
{
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        QQuickItem* content = up->property("contentItem").value<QQuickItem*>();
        if (!content)
            return;
        const QRectF inContent = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal top = up->property("contentY").toReal();
        if (inContent.top() < top || inContent.bottom() > top + up->height()) {
            const qreal most = qMax<qreal>(0, content->height() - up->height());
            up->setProperty("contentY", qBound<qreal>(0, inContent.top(), most));
            settle(200);
        }
        return;
    }
}

bool Program::openTileMenu(const QString& elementKey)
{
    QQuickItem* tile = tileOf(elementKey);
    if (!tile)
        return false;
    reveal(tile);
    const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centre);
    settle(400);
    return QTest::qWaitFor([this] { return find(QStringLiteral("tileContextMenu")) || find(QStringLiteral("roomContextMenu")); }, 2000);
}

bool Program::click(QQuickItem* item)
{
    if (!item || !window() || !seen(item))
        return false;
    // A page that slides in takes no taps until it has arrived: the settings' stack holds back
    // every press while its transition runs. On a busy machine the transition's last frames can
    // lie so far apart that the page looks still before the stack is done with it.
    QQuickItem* stack = find(QStringLiteral("prefStack"));
    if (stack && stack->isAncestorOf(item))
        (void)QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, slideMs);
    waitStill(item);
    reveal(item);
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (!QRect(QPoint(0, 0), window()->size()).contains(centre))
        return false;
    leftClick(window(), centre);
    return true;
}

void Program::waitStill(QQuickItem* item, int ms) const
{
    if (!item)
        return;
    // Still over three samples: on a busy machine two frames of an animation can lie further
    // apart than one sample.
    QPointF at = item->mapToScene(QPointF(0, 0));
    int still = 0;
    QElapsedTimer moving;
    moving.start();
    while (moving.elapsed() < ms) {
        settle(80);
        const QPointF now = item->mapToScene(QPointF(0, 0));
        still = now == at ? still + 1 : 0;
        if (still >= 2)
            return;
        at = now;
    }
}

bool Program::click(const QString& objectName) { return click(waitFor(objectName)); }

void Program::type(const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    settle(50);
}

bool Program::fillField(const QString& rowTagOrTitle, const QString& text)
{
    QQuickItem* found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = row(rowTagOrTitle)) != nullptr; }, slideMs))
        return false;
    return typeOver(findIn(found, QStringLiteral("cellInputField")), text);
}

bool Program::typeOver(QQuickItem* field, const QString& text)
{
    if (!field || !click(field) || !QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 2000))
        return false;
    key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        key(Qt::Key_Delete);
    else
        type(text);
    return field->property("text").toString() == text;
}

void Program::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
    settle(50);
}

bool Program::enterPin(const QString& pin)
{
    QQuickItem* lock = find(QStringLiteral("appPinLock"));
    if (!lock)
        return false;
    for (const QChar digit : pin)
        QTest::keyClick(window(), Qt::Key(Qt::Key_0 + digit.digitValue()));
    QTest::keyClick(window(), Qt::Key_Return);
    settle(800);
    return true;
}

QQuickItem* Program::prefWindow() const
{
    return window() ? window()->findChild<QQuickItem*>(QStringLiteral("prefWindow")) : nullptr;
}

bool Program::settingsShown() const
{
    QQuickItem* pref = prefWindow();
    return pref && pref->parentItem() && pref->parentItem()->isVisible();
}

QQuickItem* Program::currentPage() const
{
    QQuickItem* pref = prefWindow();
    QQuickItem* stack = pref ? pref->findChild<QQuickItem*>(QStringLiteral("prefStack")) : nullptr;
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}

bool Program::openSettingsAsAdmin()
{
    if (settingsShown())
        return true;
    if (!click(QStringLiteral("btnSettings")))
        return false;
    if (waitFor(QStringLiteral("appPinLock"), 2000))
        enterPin(QStringLiteral("58013"));
    if (!QTest::qWaitFor([this] { return settingsShown(); }, slideMs))
        return false;
    // A busy machine slides the window in slowly: taps land once it stands still.
    waitStill(prefWindow());
    // A core's project starts anonymous: the settings open without a PIN, and the administrator
    // logs in through their first row, "Login", with the PIN.
    if (m_app->theme() && m_app->theme()->property("cur_user").toString() != QLatin1String("99")) {
        QQuickItem* login = findWhere([](QQuickItem* item) {
            return item->property("tag").toString() == QLatin1String("main_Login") && seen(item);
        });
        if (!login || login->property("disabled").toBool())
            return true;
        if (!click(login) || !waitFor(QStringLiteral("appPinLock"), 2000) || !enterPin(QStringLiteral("58013")))
            return false;
        return QTest::qWaitFor(
            [this] { return m_app->theme()->property("cur_user").toString() == QLatin1String("99"); }, slideMs);
    }
    return true;
}

bool Program::closeSettings()
{
    // A user taps beside the settings, on the shield over the runtime: that closes them from any
    // page. A wizard ignores that tap; it is left with the back button, page by page down to its
    // first, whose button closes it. Each tap has to show its effect: another page, or none.
    for (int tap = 0; tap < 12 && settingsShown(); ++tap) {
        QQuickItem* stack = find(QStringLiteral("prefStack"));
        if (!QTest::qWaitFor([stack] { return !stack || !stack->property("busy").toBool(); }, slideMs))
            return false;
        // Settings on their way out (a wizard that has just saved) close without a tap.
        waitStill(prefWindow());
        if (!settingsShown())
            break;
        QQuickItem* before = currentPage();
        if (!tapBesideSettings() && !click(find(QStringLiteral("prefBackArea"))))
            return false;
        if (!QTest::qWaitFor([&] { return !settingsShown() || currentPage() != before; }, slideMs))
            return false;
    }
    settle(300);
    return !settingsShown();
}

bool Program::tapBesideSettings()
{
    QQuickItem* pref = prefWindow();
    if (!pref || pref->property("prefWizardMode").toInt() != AppCore::PREF_MODE_STANDARD
        || !find(QStringLiteral("runtimeMouseShield")))
        return false;
    // Settings that fill the window leave nothing beside them.
    const QRectF settings = pref->mapRectToScene(QRectF(0, 0, pref->width(), pref->height()));
    if (window()->width() - settings.right() < 40)
        return false;
    leftClick(window(), QPoint(int(settings.right() + window()->width()) / 2, window()->height() / 2));
    return true;
}

// A box may have only its description (an error's headline can be empty).
bool Program::dialogShown() const
{
    return find(QStringLiteral("appDialog")) || find(QStringLiteral("dlgText"))
        || find(QStringLiteral("dlgInformativeText"));
}

QString Program::dialogText() const
{
    QStringList texts;
    for (const char* name : { "dlgTitle", "dlgText", "dlgInformativeText" }) {
        if (QQuickItem* text = find(QString::fromLatin1(name)))
            texts << text->property("text").toString();
    }
    return texts.join(QStringLiteral(" | "));
}

bool Program::answerDialog(bool yes)
{
    QQuickItem* text = find(QStringLiteral("dlgText"));
    if (!text)
        text = find(QStringLiteral("dlgInformativeText"));
    if (!text)
        return false;
    // The box is the popup item above its texts; its buttons carry their standard role.
    QQuickItem* box = text;
    while (box && !box->inherits("QQuickPopupItem"))
        box = box->parentItem();
    QQuickItem* button = findWhere(
        [yes](QQuickItem* item) {
            const QString name = item->objectName();
            return seen(item)
                && (yes ? (name == QLatin1String("dlgBtnYes") || name == QLatin1String("dlgBtnOk"))
                        : (name == QLatin1String("dlgBtnNo") || name == QLatin1String("dlgBtnCancel")));
        },
        box);
    if (!button)
        return false;
    click(button);
    settle(500);
    return true;
}

QJsonObject Program::savedProject() const
{
    QFile file(localProject() + QStringLiteral("database_persistent.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool Program::grab(const QString& file) const
{
    return window() && window()->grabWindow().save(file);
}

QStringList Program::endOfTest(Warnings& warnings) const
{
    const QStringList lines = warnings.take();
    if (!lines.isEmpty() || QTest::currentTestFailed())
        grab(QDir::temp().filePath(QStringLiteral("acceptance-%1-%2.png")
                                       .arg(setupName(m_setup), QString::fromLatin1(QTest::currentTestFunction()))));
    return lines;
}

QStringList Program::wire(const QString& topicPart) const
{
    QStringList found;
    if (!m_wire)
        return found;
    for (const auto& message : m_wire->messages()) {
        if (message.topic.contains(topicPart))
            found << message.topic + QLatin1Char(' ') + QString::fromUtf8(message.payload);
    }
    return found;
}

QJsonValue Program::coreStatus(const QString& place) const
{
    QJsonValue last = QJsonValue::Undefined;
    if (!m_wire)
        return last;
    for (const auto& message : m_wire->messages()) {
        if (!message.topic.contains(QLatin1String("status/")) || !message.topic.endsWith(place))
            continue;
        // The payload is the topic protocol's envelope: the value under "d".
        const QJsonValue value = QJsonDocument::fromJson(message.payload).object().value(QLatin1String("d"));
        last = value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
    }
    return last;
}

QString Program::logText()
{
    QFile file(utility::logs::classlogs::getInstance()->currentFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QQuickItem* Program::row(const QString& tagOrTitle) const
{
    return findWhere([&](QQuickItem* item) {
        return item->property("tcIndex").isValid() && seen(item)
            && (item->property("tag").toString() == tagOrTitle || item->property("title").toString() == tagOrTitle);
    });
}

bool Program::showingPage(const char* pageProperty) const
{
    QQuickItem* page = currentPage();
    return page && prefWindow() && prefWindow()->property(pageProperty).value<QQuickItem*>() == page;
}

bool Program::openRow(const QString& tagOrTitle, int ms)
{
    QElapsedTimer waited;
    waited.start();
    QQuickItem* before = currentPage();
    QQuickItem* found = nullptr;
    // Rows of a page that still slides in lie over the runtime view, where a tap closes the
    // settings: the tap waits until the stack has settled, as a user waits to see the page.
    QQuickItem* stack = find(QStringLiteral("prefStack"));
    if (!QTest::qWaitFor(
            [&] { return (!stack || !stack->property("busy").toBool()) && (found = row(tagOrTitle)) != nullptr; },
            ms))
        return false;
    if (!click(found))
        return false;
    return QTest::qWaitFor([&] { return currentPage() != before; }, int(qMax<qint64>(1000, ms - waited.elapsed())));
}

bool Program::openSettingsMain()
{
    if (!settingsShown() && !click(QStringLiteral("btnSettings")))
        return false;
    if (!QTest::qWaitFor([this] { return settingsShown(); }, slideMs))
        return false;
    waitStill(prefWindow());
    for (int i = 0; i < 6 && !row(QStringLiteral("main_Login")); ++i) {
        click(QStringLiteral("prefBackArea"));
        settle(500);
    }
    return row(QStringLiteral("main_Login")) != nullptr;
}

void Program::swipeLeft(QQuickItem* row)
{
    if (!row || !window())
        return;
    reveal(row);
    // A row the list has just re-sorted takes no swipe until it stands still.
    waitStill(row);
    settle(600);
    QPoint at = row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 12; ++step) {
        at.rx() -= 25;
        QTest::mouseMove(window(), at, 15);
    }
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
    settle(600);
}

bool Suite::startProgram()
{
    m_warnings.install();
    return m_program.start();
}

bool Program::startedCleanly()
{
    const QStringList logged = takeLogProblems();
    if (logged.isEmpty())
        return true;
    m_error = QStringLiteral("the start logged:\n") + logged.join(QLatin1Char('\n'));
    return false;
}

void Suite::stopProgram()
{
    m_program.stop();
    m_warnings.uninstall();
}

void Suite::endTest()
{
    QStringList faults;
    if (!m_program.running())
        faults << QStringLiteral("the program has ended");
    const QStringList lines = m_program.endOfTest(m_warnings);
    if (!lines.isEmpty())
        faults << QStringLiteral("warnings:\n") + lines.join(QLatin1Char('\n'));
    const QStringList logged = m_program.takeLogProblems();
    if (!logged.isEmpty())
        faults << QStringLiteral("log lines:\n") + logged.join(QLatin1Char('\n'));
    // What a test leaves open is a fault; it is answered No (or Cancel), never Yes, so that the
    // next test does not start on what the question would have done.
    if (Program::shownFileDialog()) {
        faults << QStringLiteral("a file dialog was left open");
        Program::cancelFileDialog();
    }
    for (int i = 0; i < 5 && m_program.dialogShown(); ++i) {
        faults << QStringLiteral("a dialog was left open: %1").arg(m_program.dialogText());
        if (!m_program.answerDialog(false))
            m_program.answerDialog(true);
    }
    m_program.closeSettings();
    // The log lines of the clean-up belong to no test.
    m_program.takeLogProblems();
    if (!faults.isEmpty() && !QTest::currentTestFailed())
        QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
}

bool Program::startBrokerAndCore()
{
    m_broker = std::make_unique<testsupport::MosquittoBroker>();
    if (!m_broker->start()) {
        m_error = m_broker->errorString();
        return false;
    }
    m_wire = m_broker->subscribe(QStringLiteral("#"));
    m_core = std::make_unique<netmantest::CoreProcess>();
    if (!m_wire || !m_core->startOn(*m_broker, { QStringLiteral("--demo") })) {
        m_error = QStringLiteral("the test core did not start");
        return false;
    }
    return true;
}

bool Program::writePairingFile(const QString& deviceIndex) const
{
    return m_broker
        && testsupport::writeJson(dataRoot() + QStringLiteral("conf/%1/comunication.json").arg(deviceIndex),
            { { "global", netmantest::brokerGlobal(*m_broker) },
                { "connect", QJsonObject { { "username", "tavodesk" }, { "password", "test-only" } } } });
}

QFileDialog* Program::shownFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

bool Program::answerFileDialog(const QString& file)
{
    QFileDialog* dialog = waitForFileDialog();
    if (!dialog)
        return false;
    QLineEdit* name = fileNameField(dialog);
    QAbstractButton* accept = acceptButton(dialog);
    if (!name || !accept)
        return false;
    // Into the name field, over the name the dialog proposes.
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, file);
    settle(300);
    // The name completion's list, open over the dialog, would take the click: it is closed as a
    // user closes it, with Escape while it has the keys.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        settle(200);
    }
    if (!accept->isEnabled())
        return false;
    QTest::mouseClick(accept, Qt::LeftButton);
    settle(300);
    return !shownFileDialog();
}

bool Program::cancelFileDialog()
{
    QFileDialog* dialog = waitForFileDialog();
    if (!dialog)
        return false;
    QTest::keyClick(dialog, Qt::Key_Escape);
    settle(300);
    return !shownFileDialog();
}

QStringList Program::takeLogProblems()
{
    QStringList problems;
    QFile file(utility::logs::classlogs::getInstance()->currentFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return problems;
    // A rotated or emptied log starts again from its beginning.
    if (file.size() < m_logRead)
        m_logRead = 0;
    file.seek(m_logRead);
    static const QRegularExpression problem(QStringLiteral("^\\S+ \\[(WARNING|ERROR|FATAL|EXCEPTION)\\] (.*)$"));
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine();
        if (!bytes.endsWith('\n'))
            break;
        m_logRead += bytes.size();
        const QString line = QString::fromUtf8(bytes).trimmed();
        const QRegularExpressionMatch match = problem.match(line);
        if (match.hasMatch() && !ordinaryLogLine(match.captured(2)))
            problems << line;
    }
    return problems;
}

} // namespace acceptance
