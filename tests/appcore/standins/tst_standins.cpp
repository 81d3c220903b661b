// The suites' stand-ins for the program's windows and application object
// declare the real functions with the real parameters. A stand-in whose
// function takes other arguments than the real one proves nothing about the
// program: the real call by name would fail where the stand-in's succeeds.
//
// Every function that a test file declares under a name that the root
// window, the runtime view, the preference window or the application object
// also has must take as many parameters as one of the real declarations.

#include <appcore/appcore.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

using Signatures = QMap<QString, QSet<int>>;

const QRegularExpression qmlFunction(QStringLiteral("\\bfunction\\s+(\\w+)\\s*\\(([^)]*)\\)"));

int parameterCount(const QString& parameters)
{
    const QString trimmed = parameters.trimmed();
    return trimmed.isEmpty() ? 0 : trimmed.split(QLatin1Char(',')).size();
}

void addQmlFunctions(const QString& text, Signatures& signatures)
{
    auto it = qmlFunction.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        signatures[match.captured(1)].insert(parameterCount(match.captured(2)));
    }
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The source of a view, found by its file name in whichever folder of the
// program's views it sits; empty when there is no such view.
QString viewText(const QString& name)
{
    QDirIterator it(QStringLiteral(SOURCE_DIR "/appcore/qml"), { name }, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? readText(it.next()) : QString();
}

const char* const realWindows[] = { "main_Loading.qml", "main_runtime.qml", "main_pref.qml" };

// What the program's own windows and application object declare.
Signatures realSignatures()
{
    Signatures real;
    for (const char* view : realWindows)
        addQmlFunctions(viewText(QLatin1String(view)), real);
    const QMetaObject& meta = AppCore::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        real[QString::fromLatin1(method.name())].insert(method.parameterCount());
    }
    return real;
}

} // namespace

class TestStandIns : public QObject
{
    Q_OBJECT

private slots:
    void theRealDeclarationsAreFound()
    {
        // A window the search misses would leave its functions unchecked.
        for (const char* view : realWindows)
            QVERIFY2(!viewText(QLatin1String(view)).isEmpty(), view);
        const Signatures real = realSignatures();
        QCOMPARE(real.value("showTimeScheduleView"), (QSet<int> { 1, 2 }));
        QCOMPARE(real.value("modalBox"), QSet<int> { 7 });
        QVERIFY(real.value("prefStackPush").size() >= 1);
    }

    void standInsDeclareTheRealParameters()
    {
        const Signatures real = realSignatures();
        QStringList mismatches;
        int files = 0;
        QDirIterator it(QStringLiteral(SOURCE_DIR "/tests/appcore"), { "*.qml", "*.cpp", "*.h" }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Test cases name their own helpers; stand-ins are what they load.
            if (QFileInfo(path).fileName().startsWith(QLatin1String("tst_")) && path.endsWith(QLatin1String(".qml")))
                continue;
            Signatures declared;
            addQmlFunctions(readText(path), declared);
            if (declared.isEmpty())
                continue;
            ++files;
            for (auto function = declared.cbegin(); function != declared.cend(); ++function) {
                // A leading underscore marks a view's own helper, no part of what others call.
                if (function.key().startsWith(QLatin1Char('_')))
                    continue;
                const QSet<int> allowed = real.value(function.key());
                if (allowed.isEmpty())
                    continue;
                for (int count : function.value()) {
                    if (!allowed.contains(count))
                        mismatches << QStringLiteral("%1: %2 takes %3, the program's takes %4")
                                          .arg(QDir(QStringLiteral(SOURCE_DIR)).relativeFilePath(path), function.key())
                                          .arg(count)
                                          .arg(QStringList([&] {
                                              QStringList counts;
                                              for (int n : allowed)
                                                  counts << QString::number(n);
                                              counts.sort();
                                              return counts;
                                          }())
                                                  .join(QStringLiteral(" or ")));
                }
            }
        }
        QVERIFY(files > 20);
        mismatches.sort();
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestStandIns)
#include "tst_standins.moc"
