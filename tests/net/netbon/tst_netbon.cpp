#include <netbon/netbon.h>

#include <mdns/message.h>
#include <mdns/server.h>

#include <QThread>
#include <QUdpSocket>
#include <QtTest>

#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace mdns;

namespace {

const QByteArray ServiceType = "_TAVOLIN._tcp.local.";

struct Panel
{
    QByteArray instance;
    QByteArray host;
    QByteArray ipv4;
    QByteArray ipv6; // empty: no AAAA record
    QMap<QByteArray, QByteArray> txt; // empty: no TXT record at all
    int delayMs = 0; // before the answer to a browse query
};

Record makeRecord(const QByteArray& name, quint16 type, quint32 ttl = 120)
{
    Record r;
    r.name = name;
    r.type = type;
    r.ttl = ttl;
    return r;
}

Record addressRecord(const QByteArray& host, const QByteArray& address)
{
    Record r = makeRecord(host, address.contains(':') ? TypeAaaa : TypeA);
    r.cacheFlush = true;
    r.address = QHostAddress(QString::fromLatin1(address));
    return r;
}

// Plays the panels on the namespace's loopback: answers a browse query with
// each panel's PTR, SRV, TXT and addresses (AAAA before A), and a host query
// with the AAAA record at once and the A record a little later.
class Responder : public QObject
{
public:
    explicit Responder(const QList<Panel>& panels) : m_panels(panels)
    {
        connect(&m_server, &Server::messageReceived, this, &Responder::onMessage);
    }

    bool isOpen() const { return m_server.isOpen(); }

    static constexpr int HostAnswerGapMs = 200;

private:
    void onMessage(const Message& message)
    {
        if (message.isResponse())
            return;
        QSet<QByteArray> hostsAsked;
        for (const Question& question : message.questions) {
            for (const Panel& panel : qAsConst(m_panels)) {
                if (question.type == TypePtr && sameName(question.name, ServiceType))
                    QTimer::singleShot(panel.delayMs, this, [this, panel]() { answerBrowse(panel); });
                const bool hostQuestion = question.type == TypeA || question.type == TypeAaaa;
                if (hostQuestion && sameName(question.name, panel.host) && !hostsAsked.contains(panel.host)) {
                    hostsAsked.insert(panel.host);
                    answerHost(panel);
                }
            }
        }
    }

    void answerBrowse(const Panel& panel)
    {
        // Damaged packets first (a name that points at itself, one over the
        // size limit); the listeners must drop them and go on.
        const QByteArray loop = QByteArray::fromHex("000084000001000000000000c00c000c0001");
        const QByteArray oversized
            = QByteArray::fromHex("000084000000000000000000") + QByteArray(MaxMessageSize, '\0');
        for (const QByteArray& junk : { loop, oversized })
            m_junk.writeDatagram(junk, QHostAddress(QStringLiteral("224.0.0.251")), Port);

        Message answer;
        answer.flags = 0x8400;
        Record ptr = makeRecord(ServiceType, TypePtr, 4500);
        ptr.target = panel.instance;
        Record srv = makeRecord(panel.instance, TypeSrv);
        srv.cacheFlush = true;
        srv.port = 7000;
        srv.target = panel.host;
        answer.records << ptr << srv;
        if (!panel.txt.isEmpty()) {
            Record txt = makeRecord(panel.instance, TypeTxt, 4500);
            txt.attributes = panel.txt;
            answer.records << txt;
        }
        if (!panel.ipv6.isEmpty())
            answer.records << addressRecord(panel.host, panel.ipv6);
        answer.records << addressRecord(panel.host, panel.ipv4);
        QVERIFY(m_server.sendMessage(answer));
    }

    void answerHost(const Panel& panel)
    {
        Message answer;
        answer.flags = 0x8400;
        if (panel.ipv6.isEmpty()) {
            answer.records << addressRecord(panel.host, panel.ipv4);
            QVERIFY(m_server.sendMessage(answer));
            return;
        }
        answer.records << addressRecord(panel.host, panel.ipv6);
        QVERIFY(m_server.sendMessage(answer));
        answer.records = { addressRecord(panel.host, panel.ipv4) };
        QTimer::singleShot(
            HostAnswerGapMs, this, [this, answer]() { QVERIFY(m_server.sendMessage(answer)); });
    }

    Server m_server;
    QUdpSocket m_junk;
    QList<Panel> m_panels;
};

const QList<Panel> TwoPanels {
    { "Hall\\.1._TAVOLIN._tcp.local.", "panel-1.local.", "192.0.2.11", "2001:db8::11",
        { { "serial", "100200300" }, { "description", "Entrance hall" } }, 0 },
    // No TXT record at all, and later than the first.
    { "Kitchen._TAVOLIN._tcp.local.", "panel-2.local.", "192.0.2.12", "", {}, 300 },
};

// Long enough for both panels on a busy machine; the second is reported about
// 0.8 s into a scan (its answer comes later and lacks TXT, so it settles).
constexpr int ScanMs = 2500;

const QStringList FirstRow { "192.0.2.11", "panel-1", "100200300", "Entrance hall" };
const QStringList SecondRow { "192.0.2.12", "panel-2", "", "" };

} // namespace

class TestNetBon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanReportsEachPanelThenTheEnd();
    void newScanStartsOver();
    void resolutionReportsTheIpv4Address();
    void resolutionDuringScanKeepsTheScan();
    void resolutionWithoutAnswerGivesEmptyAddress();

private:
    using Scan = QPair<QList<QStringList>, bool>;

    void start(int scanMs, int resolveMs);
    void invoke(const char* slot, const QString& argument = QString());

    QThread m_thread;
    NetBon* m_netbon = nullptr;
    std::unique_ptr<Responder> m_responder;
    QList<Scan> m_scans;
    QStringList m_resolved;
};

void TestNetBon::init()
{
    m_scans.clear();
    m_resolved.clear();
    m_responder = std::make_unique<Responder>(TwoPanels);
    QVERIFY(m_responder->isOpen());
}

void TestNetBon::start(int scanMs, int resolveMs)
{
    // As the program runs it: on a thread of its own, results queued back.
    m_netbon = new NetBon;
    m_netbon->setScanInterval(scanMs);
    m_netbon->setResolveInterval(resolveMs);
    connect(m_netbon, &NetBon::processScanDevicesResult, this, [this](QList<QStringList> list, bool running) {
        m_scans.append({ list, running });
    });
    connect(m_netbon, &NetBon::processResolvedDeviceAddress, this,
        [this](QString address) { m_resolved.append(address); });
    m_netbon->moveToThread(&m_thread);
    m_thread.start();
}

void TestNetBon::cleanup()
{
    if (m_netbon) {
        NetBon* netbon = m_netbon;
        QMetaObject::invokeMethod(
            netbon, [netbon]() { delete netbon; }, Qt::BlockingQueuedConnection);
        m_netbon = nullptr;
    }
    m_thread.quit();
    m_thread.wait();
    m_responder.reset();
}

void TestNetBon::invoke(const char* slot, const QString& argument)
{
    // By name and queued, as the shell wires it.
    const bool ok = argument.isNull()
        ? QMetaObject::invokeMethod(m_netbon, slot, Qt::QueuedConnection)
        : QMetaObject::invokeMethod(m_netbon, slot, Qt::QueuedConnection, Q_ARG(QString, argument));
    QVERIFY(ok);
}

void TestNetBon::scanReportsEachPanelThenTheEnd()
{
    start(ScanMs, NetBon::DefaultResolveMs);
    invoke("scanForDevices");

    QTRY_COMPARE_WITH_TIMEOUT(m_scans.size(), 3, 5000);
    // The address is the A record's although AAAA came first; ".local." is
    // gone from the host; a panel without TXT has empty serial and description.
    QCOMPARE(m_scans.at(0), Scan({ FirstRow }, true));
    QCOMPARE(m_scans.at(1), Scan({ FirstRow, SecondRow }, true));
    QCOMPARE(m_scans.at(2), Scan({ FirstRow, SecondRow }, false));
    // Repeated queries find the same panels; nothing is reported twice.
    QTest::qWait(500);
    QCOMPARE(m_scans.size(), 3);
}

void TestNetBon::newScanStartsOver()
{
    start(ScanMs, NetBon::DefaultResolveMs);
    invoke("scanForDevices");
    QTRY_VERIFY_WITH_TIMEOUT(!m_scans.isEmpty(), 3000);
    invoke("scanForDevices");

    // The first scan's rows and its end are gone; the new scan finds both
    // panels again and ends once.
    QTRY_VERIFY_WITH_TIMEOUT(!m_scans.last().second, 5000);
    QTest::qWait(500);
    QCOMPARE(m_scans.last(), Scan({ FirstRow, SecondRow }, false));
    int ends = 0;
    for (const Scan& scan : qAsConst(m_scans))
        ends += !scan.second;
    QCOMPARE(ends, 1);
}

void TestNetBon::resolutionReportsTheIpv4Address()
{
    start(NetBon::DefaultScanMs, 1000);
    // Both answers are logged; only the IPv4 one is reported.
    QTest::ignoreMessage(QtInfoMsg, "Resolved address 2001:db8::11");
    QTest::ignoreMessage(QtInfoMsg, "Resolved address 192.0.2.11");
    invoke("resolveDeviceAddress", "panel-1");

    QTRY_COMPARE_WITH_TIMEOUT(m_resolved, QStringList { "192.0.2.11" }, 3000);
    // The answer stopped the timer: no empty address follows.
    QTest::qWait(1300);
    QCOMPARE(m_resolved, QStringList { "192.0.2.11" });
}

void TestNetBon::resolutionDuringScanKeepsTheScan()
{
    start(ScanMs, 1000);
    invoke("scanForDevices");
    QTRY_VERIFY_WITH_TIMEOUT(!m_scans.isEmpty(), 3000);
    QTest::ignoreMessage(QtInfoMsg, "Resolved address 192.0.2.12");
    invoke("resolveDeviceAddress", "panel-2");

    QTRY_COMPARE_WITH_TIMEOUT(m_resolved, QStringList { "192.0.2.12" }, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(m_scans.size(), 3, 5000);
    QCOMPARE(m_scans.last(), Scan({ FirstRow, SecondRow }, false));
}

void TestNetBon::resolutionWithoutAnswerGivesEmptyAddress()
{
    start(NetBon::DefaultScanMs, 300);
    QTest::ignoreMessage(
        QtCriticalMsg, "Resolving device failed due timeout reached, returning empty address");
    invoke("resolveDeviceAddress", "nobody");
    QTRY_COMPARE_WITH_TIMEOUT(m_resolved, QStringList { QString() }, 3000);
    QTest::qWait(500);
    QCOMPARE(m_resolved.size(), 1);
}

int main(int argc, char** argv)
{
    // Multicast stays inside a private network namespace: outside one, run
    // this same binary again inside `unshare -n`.
    if (!qEnvironmentVariableIsSet("TAVODESK_NETNS")) {
        std::vector<char*> args { const_cast<char*>("unshare"), const_cast<char*>("-n"),
            const_cast<char*>("sh"), const_cast<char*>(NETNS_SCRIPT) };
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("unshare", args.data());
        std::perror("tst_netbon: cannot run unshare -n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestNetBon test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_netbon.moc"
