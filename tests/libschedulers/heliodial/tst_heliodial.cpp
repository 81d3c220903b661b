/*
 * Checks the sunrise, sunset, day length and sun position that heliodial_t calculates, along with
 * its logging, copying and comparison. Cases that depend on local time first put a LocalZone in
 * place, then build the object through sunAt with a clock frozen at a chosen moment. Construction
 * already runs the calculation, so the getters are then called with false to read the stored
 * results. Expected values come from exact panel figures, published times within a tolerance, and
 * rules that must hold on each day of a year.
 */
#include <support/logcapture.h>
#include <heliodial/heliodial.h>
#include <logs/classlogs.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <memory>

using schedulers::heliodial_t;
using utility::logs::classlogs;

namespace {

// The calculation breaks the clock down in local time, so the process's zone
// has to agree with the offset each case passes. POSIX zones need no tz data;
// their sign is the opposite of the usual one ("TST-1:00" is UTC+1).
class LocalZone
{
public:
    // Both members read the environment before the body overwrites TZ, so the destructor can bring
    // back what was there.
    explicit LocalZone(double hoursEast) : hadZone_(qEnvironmentVariableIsSet("TZ")), previous_(qgetenv("TZ"))
    {
        // Rounding, not truncation, keeps a product such as 344.9999 from losing a minute. 5.5
        // hours gives 330 and -3.5 gives -210.
        const int minutes = int(std::lround(hoursEast * 60));
        const int magnitude = std::abs(minutes);
        // The sign comes from the total minutes because the hour part alone can lose it: -0.5
        // gives -30 minutes, hour 0, and must still become "TST+0:30". 5.5 becomes "TST-5:30",
        // with the minutes padded to two digits.
        const QString zone = QStringLiteral("TST%1%2:%3")
                                 .arg(minutes > 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                 .arg(magnitude / 60)
                                 .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
        qputenv("TZ", zone.toLatin1());
        // The C library keeps its own parsed copy of the zone, so changing the variable is not
        // enough until tzset reads it again.
        tzset();
    }
    ~LocalZone()
    {
        // An unset variable has to be removed again, since writing back an empty string would
        // leave TZ set, which is a different state.
        if (hadZone_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }
    // A copy would restore the environment a second time, possibly while another case still relies
    // on its own zone.
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    // qgetenv returns an empty array both for an unset and for an empty variable, so this flag is
    // what tells them apart.
    bool hadZone_;
    QByteArray previous_;
};

// Turns a wall-clock time at the given offset into UTC epoch seconds, which is what the injected
// clock returns. The offset is explicit, so the result does not depend on TZ: 12:00 at 5.5 hours
// east is 06:30 UTC.
qint64 secondsAt(const QDate& date, const QTime& time, double hoursEast)
{
    return QDateTime(date, time, Qt::OffsetFromUTC, int(std::lround(hoursEast * 3600))).toSecsSinceEpoch();
}

// Builds an object whose clock stands still. A LocalZone for the same offset should already be
// active, because the constructor calculates at once.
std::unique_ptr<heliodial_t> sunAt(
    double latitude, double longitude, double tzone, const QDate& date, const QTime& time = QTime(12, 0))
{
    const qint64 seconds = secondsAt(date, time, tzone);
    // The moment is captured by value, since the clock function lives on in the object after this
    // function has returned.
    return std::make_unique<heliodial_t>(latitude, longitude, tzone, [seconds] { return seconds; });
}

// Seconds are dropped, so 18:18:59 and 18:18:00 both give 1098.
int minutesOfDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

// Distance between two times of day, the short way round midnight.
int minutesApart(const QTime& a, const QTime& b)
{
    // 23:58 and 00:03 differ by 1435 minutes when subtracted, and 1440 - 1435 gives the real
    // distance of 5.
    const int difference = std::abs(minutesOfDay(a) - minutesOfDay(b));
    return std::min(difference, 24 * 60 - difference);
}

using LogEntry = LogCapture::Entry;

// The tolerance scales with the expected value but never falls below the plain relative figure. At
// 1e-12, an azimuth near 175 may be off by about 1.75e-10, while a declination of 0.13 may be off
// by 1e-12.
bool closeTo(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::max(1.0, std::fabs(expected));
}

} // namespace

// Qt Test runs the private slots as test functions. A slot named with the suffix _data fills a
// table first, and its partner then runs once per row, so the two names must stay in step.
class TestHeliodial : public QObject
{
    Q_OBJECT

private slots:
    void dayNumber_data()
    {
        // QFETCH looks columns up by name and type, while the rows below are filled by position.
        // Two neighbouring columns of the same type can be swapped without any complaint from Qt.
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("expected");

        QTest::newRow("eve of the epoch") << 1999 << 12 << 31 << 0.0 << 0.0;
        QTest::newRow("epoch") << 2000 << 1 << 1 << 0.0 << 1.0;
        QTest::newRow("epoch noon") << 2000 << 1 << 1 << 12.0 << 1.5;
        // The hour goes through single precision before it is divided.
        QTest::newRow("hour rounded to float") << 2000 << 1 << 1 << 0.1 << 1.0 + double(0.1f) / 24.0;
        // -7 * 2001 / 4 has a remainder: truncation gives 367, flooring 366.
        QTest::newRow("quotient truncates toward zero") << 2001 << 1 << 1 << 0.0 << 367.0;
        // Worked example of the published method: 19 April 1990, 0h UT.
        QTest::newRow("published example") << 1990 << 4 << 19 << 0.0 << -3543.0;
    }

    void dayNumber()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, hours);
        QFETCH(double, expected);

        const heliodial_t sun;
        // The hours are narrowed to float at the call, so 0.1 arrives as the nearest
        // single-precision value, which the expected figure for that row also uses.
        const double actual = sun.FNday(year, month, day, float(hours));
        // An exact comparison is intended here, and 17 significant digits are enough to show any
        // difference between two doubles.
        QVERIFY2(actual == expected, qPrintable(QString::number(actual, 'g', 17)));
    }

    void hoursToText_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("expected");

        // The seconds are 00 in each finite case, because only hours and whole minutes are
        // written. For 6.999 the fraction gives 59.94 minutes, cut to 59. For -0.5 the hour is 0
        // and the minus sign ends up on the minutes.
        QTest::newRow("midnight") << 0.0 << "00:00:00";
        QTest::newRow("half hour") << 7.5 << "07:30:00";
        QTest::newRow("truncates the minute") << 6.999 << "06:59:00";
        QTest::newRow("never rounds up to the next day") << 23.9999 << "23:59:00";
        QTest::newRow("negative fraction") << -0.5 << "00:-30:00";
        QTest::newRow("not a number") << std::nan("") << "";
        QTest::newRow("infinite") << HUGE_VAL << "";
    }

    void hoursToText()
    {
        QFETCH(double, hours);
        QFETCH(QString, expected);

        QCOMPARE(heliodial_t().showhrmn(hours), expected);
    }

    void tzoneTruncatesTowardZero_data()
    {
        QTest::addColumn<double>("tzone");
        QTest::addColumn<int>("expected");

        // Flooring would pass for the positive rows, so the negative ones decide: -0.5 must give 0
        // rather than -1, and -3.5 must give -3 rather than -4.
        QTest::newRow("1.9") << 1.9 << 1;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("5.5") << 5.5 << 5;
        QTest::newRow("-3.5") << -3.5 << -3;
    }

    void tzoneTruncatesTowardZero()
    {
        QFETCH(double, tzone);
        QFETCH(int, expected);

        const LocalZone zone(tzone);
        QCOMPARE(sunAt(45.0, 7.0, tzone, QDate(2024, 5, 1))->getTzone(), expected);
    }

    void hourAngleCorrection()
    {
        // f0 takes the latitude in degrees and the declination in radians, and returns the hour
        // angle in radians. No location or calculation is needed, so a default object will do.
        const heliodial_t sun;
        // Polar day: the product of tangents is capped at 1. The rounded pi
        // makes the hour angle a hair over the true one.
        QVERIFY(sun.f0(89.0, 0.4) == 3.1415926535898966);
        // Both signs flip together, so the product of tangents stays positive. It is about 57.3 *
        // 0.42 = 24, far above the cap.
        QVERIFY(sun.f0(-89.0, -0.4) == 3.1415926535898966);

        // The disc and refraction correction lengthens the day on both
        // hemispheres: even with the sun on the equator the hour angle is
        // above a quarter turn, and a place mirrored across the equator on
        // the mirrored date has the same hour angle.
        QVERIFY(sun.f0(45.0, 0.0) > 3.14159265359 / 2);
        // With zero declination the uncorrected angle is exactly a quarter turn, so only the
        // correction can make this strictly greater. It must have the right sign in the south as
        // well.
        QVERIFY(sun.f0(-45.0, 0.0) > 3.14159265359 / 2);
        // Up to 60 degrees the uncorrected product stays below the cap, at about 1.73 * 0.42 =
        // 0.73. The equality therefore compares real angles and not two capped values.
        for (const double latitude : { 10.0, 35.0, 60.0 }) {
            for (const double declination : { -0.4, -0.1, 0.0, 0.2, 0.4 })
                QCOMPARE(sun.f0(-latitude, -declination), sun.f0(latitude, declination));
        }
    }

    void defaultObjectHasNothingCalculated()
    {
        // Capturing starts before the object exists, so a message from its constructor would be
        // noticed too.
        const LogCapture capture(QStringLiteral("heliodial.cpp"));
        heliodial_t sun;

        QVERIFY(!sun.getInit());
        QVERIFY(sun.parent() == nullptr);
        // A null time marks a day length that was never calculated. It differs from QTime(0, 0),
        // which is a valid time and stands for polar night.
        QVERIFY(sun.getDaylen(false).isNull());
        QVERIFY(!sun.getSunrise(false).isValid());
        QVERIFY(!sun.getSunset(false).isValid());
        QVERIFY(!sun.getUpdated().isValid());
        QCOMPARE(sun.getHeliodial(false), QPointF(0, 0));
        QCOMPARE(sun.getDeclination(), 0.0);
        QCOMPARE(sun.getTzone(), 0);
        QVERIFY(capture.entries().isEmpty());
    }

    void systemClockByDefault()
    {
        // The object's clock counts whole seconds, so the lower bound is cut to a whole second as
        // well. Otherwise an update at 10:00:00 could seem earlier than a start taken at
        // 10:00:00.700.
        const QDateTime before = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
        heliodial_t sun(45.0, 7.0, 1.0);
        const QDateTime after = QDateTime::currentDateTime();

        QVERIFY(sun.getInit());
        QVERIFY(sun.getUpdated() >= before);
        QVERIFY(sun.getUpdated() <= after);
        // At 45 degrees north the sun rises on any date, so the sunrise is valid whenever the test
        // runs.
        QCOMPARE(sun.getSunrise(false).date(), QDate::currentDate());
    }

    // Panels compute with the same arithmetic, so their times must agree to
    // the minute and positions to the last digits. A sunrise seconds before
    // midnight truncates to 00:00 there and has to stay so. The last two rows
    // are days the panels' single reduction by 24 gets wrong: Reykjavik's
    // sunset comes out as 24:03 and the southern sunrise as -3:-2, both
    // invalid.
    void matchesPanelArithmetic_data()
    {
        // Azimuth runs clockwise from north in degrees: Berlin at noon is near 176, almost due
        // south, and a Sydney morning is near 48, in the north-east. Altitude and declination are
        // degrees too, negative below the horizon and south of the equator.
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("tzone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<QTime>("sunrise");
        QTest::addColumn<QTime>("sunset");
        QTest::addColumn<QTime>("daylen");
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<double>("altitude");
        QTest::addColumn<double>("declination");

        QTest::newRow("Berlin, equinox")
            << 52.52 << 13.405 << 1.0 << QDate(2024, 3, 20) << QTime(12, 0) << QTime(6, 8) << QTime(18, 18)
            << QTime(12, 10) << 175.67749120018527 << 37.534496058585553 << 0.13313345961148398;
        // Rise, set and day length are each cut to the minute on their own. 16:52 less 07:01 is
        // 9:51, yet the length is 9:50, so the three columns need not add up.
        QTest::newRow("Sydney, winter morning")
            << -33.8688 << 151.2093 << 10.0 << QDate(2024, 6, 21) << QTime(8, 30) << QTime(7, 1)
            << QTime(16, 52) << QTime(9, 50) << 48.081642246597134 << 14.481429104372769
            << 23.436095075469677;
        QTest::newRow("New York, winter afternoon")
            << 40.7128 << -74.006 << -5.0 << QDate(2024, 12, 21) << QTime(15, 45) << QTime(7, 18)
            << QTime(16, 30) << QTime(9, 12) << 231.24737215880083 << 6.4894454164486657
            << -23.435128250825876;
        QTest::newRow("Quito, dawn") << -0.1807 << -78.4678 << -5.0 << QDate(2024, 9, 23) << QTime(6, 10)
                                     << QTime(6, 6) << QTime(18, 6) << QTime(12, 0) << 90.364780207717573
                                     << 0.9832942416928605 << -0.36782570518252206;
        QTest::newRow("Tokyo, leap day before midnight")
            << 35.6762 << 139.6503 << 9.0 << QDate(2024, 2, 29) << QTime(23, 59) << QTime(6, 13)
            << QTime(17, 34) << QTime(11, 20) << 2.7468071617876664 << -61.918953398956454
            << -7.6205486991186877;
        // A sunrise at -0.005 hours has hour 0 and minute -0.3, both cut to 0. Adding 24 hours
        // before the cut would give 23:59 instead.
        QTest::newRow("45.5S 72.9E, sunrise seconds before midnight")
            << -45.5 << 72.9 << 0.0 << QDate(2023, 1, 29) << QTime(0, 17) << QTime(0, 0) << QTime(14, 42)
            << QTime(14, 42) << 113.91873061317902 << 2.0800367928218915 << -18.051849039721073;
        // The sunset carries the same date and so lies before the sunrise. The day length of 21:07
        // still has to count across midnight rather than subtract the two stored times.
        QTest::newRow("Reykjavik, sunset after midnight")
            << 64.1466 << -21.9426 << 0.0 << QDate(2024, 6, 21) << QTime(12, 0) << QTime(2, 55) << QTime(0, 3)
            << QTime(21, 7) << 149.31449518542732 << 46.697553884502746 << 23.434709858926762;
        QTest::newRow("65S 60E, sunrise before midnight")
            << -65.0 << 60.0 << 0.0 << QDate(2024, 12, 21) << QTime(12, 0) << QTime(20, 57) << QTime(18, 59)
            << QTime(22, 1) << 286.8957182933803 << 33.494593094053982 << -23.435993156975279;
    }

    void matchesPanelArithmetic()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, tzone);
        QFETCH(QDate, date);
        QFETCH(QTime, clock);
        QFETCH(QTime, sunrise);
        QFETCH(QTime, sunset);
        QFETCH(QTime, daylen);
        QFETCH(double, azimuth);
        QFETCH(double, altitude);
        QFETCH(double, declination);

        // The zone must be set before the object calculates, and it must outlast the checks, since
        // the expected QDateTime values are also built in local time. Declaring it first ensures
        // both.
        const LocalZone zone(tzone);
        const auto sun = sunAt(latitude, longitude, tzone, date, clock);

        // Both times carry today's date, whatever the hour.
        QCOMPARE(sun->getSunrise(false), QDateTime(date, sunrise));
        QCOMPARE(sun->getSunset(false), QDateTime(date, sunset));
        QCOMPARE(sun->getDaylen(false), daylen);
        const QPointF position = sun->getHeliodial(false);
        // A failure prints all 17 digits, because the default formatting would hide a difference
        // this small.
        QVERIFY2(closeTo(position.x(), azimuth, 1e-12), qPrintable(QString::number(position.x(), 'g', 17)));
        QVERIFY2(closeTo(position.y(), altitude, 1e-12), qPrintable(QString::number(position.y(), 'g', 17)));
        QVERIFY2(closeTo(sun->getDeclination(), declination, 1e-12),
            qPrintable(QString::number(sun->getDeclination(), 'g', 17)));
        // The update time reads back as the same wall-clock moment only when the active zone
        // matches the offset used to build the clock.
        QCOMPARE(sun->getUpdated(), QDateTime(date, clock));
    }

    // Reference times: the NOAA Solar Calculator's equations (NOAA Global
    // Monitoring Laboratory, after Meeus), local standard time without
    // daylight saving, rounded to the minute; London's 03:43/20:21 UT and
    // Reykjavik's 02:55/00:04 on the June solstice are the commonly published
    // figures. The method itself is good to about five minutes; a little more
    // is allowed near the polar circle, where the sun meets the horizon at a
    // shallow angle.
    void agreesWithPublishedTimes_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("tzone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("sunrise");
        QTest::addColumn<QTime>("sunset");
        // The tolerance is in minutes and applies to sunrise and sunset separately.
        QTest::addColumn<int>("tolerance");

        QTest::newRow("London, June solstice")
            << 51.5074 << -0.1278 << 0.0 << QDate(2024, 6, 21) << QTime(3, 43) << QTime(20, 21) << 5;
        QTest::newRow("New York, December solstice")
            << 40.7128 << -74.006 << -5.0 << QDate(2024, 12, 21) << QTime(7, 17) << QTime(16, 32) << 5;
        QTest::newRow("Singapore, March equinox")
            << 1.3521 << 103.8198 << 8.0 << QDate(2024, 3, 20) << QTime(7, 9) << QTime(19, 15) << 5;
        QTest::newRow("Sydney, June solstice")
            << -33.8688 << 151.2093 << 10.0 << QDate(2024, 6, 21) << QTime(7, 0) << QTime(16, 54) << 5;
        QTest::newRow("Sydney, December solstice")
            << -33.8688 << 151.2093 << 10.0 << QDate(2024, 12, 21) << QTime(4, 41) << QTime(19, 6) << 5;
        QTest::newRow("Cape Town, June solstice")
            << -33.9249 << 18.4241 << 2.0 << QDate(2024, 6, 21) << QTime(7, 51) << QTime(17, 45) << 5;
        QTest::newRow("Tromso, 1 March")
            << 69.6496 << 18.956 << 1.0 << QDate(2024, 3, 1) << QTime(7, 8) << QTime(16, 47) << 8;
        QTest::newRow("Reykjavik, June solstice")
            << 64.1466 << -21.9426 << 0.0 << QDate(2024, 6, 21) << QTime(2, 55) << QTime(0, 4) << 8;
    }

    void agreesWithPublishedTimes()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, tzone);
        QFETCH(QDate, date);
        QFETCH(QTime, sunrise);
        QFETCH(QTime, sunset);
        QFETCH(int, tolerance);

        const LocalZone zone(tzone);
        const auto sun = sunAt(latitude, longitude, tzone, date);
        // Only the time of day is kept. A sunset after midnight carries the requested date, so
        // comparing full date-times would be a day out, while minutesApart handles the wrap.
        const QTime rise = sun->getSunrise(false).time();
        const QTime set = sun->getSunset(false).time();

        QVERIFY2(minutesApart(rise, sunrise) <= tolerance, qPrintable(rise.toString()));
        QVERIFY2(minutesApart(set, sunset) <= tolerance, qPrintable(set.toString()));
    }

    void polarDayAndNight_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("tzone");
        QTest::addColumn<QDate>("date");
        // True for polar day and false for polar night. It decides both which day length is
        // expected and the sign of the altitude at noon.
        QTest::addColumn<bool>("sunAbove");

        QTest::newRow("Tromso, December") << 69.6496 << 18.956 << 1.0 << QDate(2024, 12, 21) << false;
        QTest::newRow("McMurdo, June") << -77.8419 << 166.6863 << 12.0 << QDate(2024, 6, 21) << false;
        QTest::newRow("Longyearbyen, June") << 78.2232 << 15.6267 << 1.0 << QDate(2024, 6, 21) << true;
        QTest::newRow("McMurdo, December") << -77.8419 << 166.6863 << 12.0 << QDate(2024, 12, 21) << true;
    }

    void polarDayAndNight()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, tzone);
        QFETCH(QDate, date);
        QFETCH(bool, sunAbove);

        const LocalZone zone(tzone);
        const LogCapture capture(QStringLiteral("heliodial.cpp"));
        const auto sun = sunAt(latitude, longitude, tzone, date);

        if (sunAbove) {
            // A QTime cannot hold 24:00, so a day without sunset is reported as 23:59. Sunrise and
            // sunset stay valid in this case.
            QCOMPARE(sun->getDaylen(false), QTime(23, 59));
            QVERIFY(sun->getSunrise(false).isValid());
            QVERIFY(sun->getSunset(false).isValid());
        } else {
            QCOMPARE(sun->getDaylen(false), QTime(0, 0));
            // In polar night there is no time to report, so both are invalid while the day length
            // is a valid zero. Callers have to test isValid before using them.
            QVERIFY(!sun->getSunrise(false).isValid());
            QVERIFY(!sun->getSunset(false).isValid());
        }
        const QPointF position = sun->getHeliodial(false);
        // The position does not depend on there being a sunrise, so it must be a finite number in
        // polar night too.
        QVERIFY(std::isfinite(position.x()) && std::isfinite(position.y()));
        // Noon is when the sign says most. In Tromso in December the sun peaks at about 90 - 69.6
        // - 23.4 = -3 degrees, still below the horizon.
        QCOMPARE(position.y() > 0, sunAbove);
        for (const LogEntry& entry : capture.entries())
            QVERIFY2(!entry.message.contains(QLatin1String("nan"), Qt::CaseInsensitive),
                qPrintable(entry.message));
    }

    // Every day of a year at noon: both times valid, in order, moving a few
    // minutes a day at most, and the day length their difference.
    void wholeYear_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("tzone");

        QTest::newRow("Helsinki") << 60.1699 << 24.9384 << 2.0;
        QTest::newRow("Berlin") << 52.52 << 13.405 << 1.0;
        QTest::newRow("Quito") << -0.1807 << -78.4678 << -5.0;
        QTest::newRow("Mumbai, half-hour zone") << 19.076 << 72.8777 << 5.5;
        QTest::newRow("Sydney") << -33.8688 << 151.2093 << 10.0;
        QTest::newRow("Ushuaia") << -54.8019 << -68.303 << -3.0;
    }

    void wholeYear()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, tzone);

        const LocalZone zone(tzone);
        // Left invalid on purpose: the first day has no predecessor, and the isValid test below
        // skips the day-to-day comparison for it.
        QTime previousRise;
        QTime previousSet;
        for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
            const auto sun = sunAt(latitude, longitude, tzone, date);
            const QDateTime rise = sun->getSunrise(false);
            const QDateTime set = sun->getSunset(false);
            const QTime daylen = sun->getDaylen(false);
            const QString day = date.toString(Qt::ISODate);

            QVERIFY2(rise.isValid() && set.isValid() && daylen.isValid(), qPrintable(day));
            // Checked before the order of the two, because the subtraction below works only when
            // both times fall on the same date.
            QVERIFY2(rise.date() == date && set.date() == date, qPrintable(day));
            QVERIFY2(rise < set, qPrintable(day));
            const int span = minutesOfDay(set.time()) - minutesOfDay(rise.time());
            // One minute of slack covers the separate truncation of the three values: a span of
            // 9:51 may go with a stored length of 9:50.
            QVERIFY2(std::abs(span - minutesOfDay(daylen)) <= 1, qPrintable(day));
            if (previousRise.isValid()) {
                // A jump here would reveal a wrong wrap by whole hours or days that the checks on
                // a single day could miss.
                QVERIFY2(minutesApart(rise.time(), previousRise) <= 5, qPrintable(day));
                QVERIFY2(minutesApart(set.time(), previousSet) <= 5, qPrintable(day));
            }
            previousRise = rise.time();
            previousSet = set.time();
        }
    }

    // Beyond the polar circles: each day is either an ordinary one, or a
    // polar day or night of the expected kind, and the counts match the
    // published periods. Tromso: sun below the horizon 27 November to 15
    // January, midnight sun 20 May to 22 July. McMurdo: sun below the horizon
    // 24 April to 20 August, midnight sun 20 October to 22 February.
    void wholeYearBeyondPolarCircle_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("tzone");
        // Both counts are for the calendar year 2024, so a period running over New Year is counted
        // in two pieces, one at each end. Tromso's midnight sun lies within the year: 12 days in
        // May, 30 in June and 22 in July make 64.
        QTest::addColumn<int>("polarNights");
        QTest::addColumn<int>("polarDays");

        QTest::newRow("Tromso") << 69.6496 << 18.956 << 1.0 << 49 << 64;
        QTest::newRow("McMurdo") << -77.8419 << 166.6863 << 12.0 << 117 << 124;
    }

    void wholeYearBeyondPolarCircle()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, tzone);
        QFETCH(int, polarNights);
        QFETCH(int, polarDays);

        const LocalZone zone(tzone);
        int nights = 0;
        int days = 0;
        for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
            const auto sun = sunAt(latitude, longitude, tzone, date);
            const QTime daylen = sun->getDaylen(false);
            // True only when both times are valid. Their order is not checked, because close to a
            // polar day a sunset can pass midnight and still carry the same date.
            const bool timesValid = sun->getSunrise(false).isValid() && sun->getSunset(false).isValid();
            const QString day = date.toString(Qt::ISODate);

            QVERIFY2(daylen.isValid(), qPrintable(day));
            // The day length alone classifies the day: 00:00 is polar night, 23:59 is polar day,
            // and anything else is an ordinary day that adds to neither count.
            if (daylen == QTime(0, 0)) {
                QVERIFY2(!timesValid, qPrintable(day));
                ++nights;
            } else {
                QVERIFY2(timesValid, qPrintable(day));
                if (daylen == QTime(23, 59))
                    ++days;
            }
        }
        // Six days of slack are allowed, because near the change of season a small error in the
        // sun's height moves the boundary by days.
        QVERIFY2(std::abs(nights - polarNights) <= 6, qPrintable(QString::number(nights)));
        QVERIFY2(std::abs(days - polarDays) <= 6, qPrintable(QString::number(days)));
    }

    void logsEachCalculation()
    {
        const LocalZone zone(1.0);
        const LogCapture capture(QStringLiteral("heliodial.cpp"));
        qint64 now = secondsAt(QDate(2024, 3, 20), QTime(12, 0), 1.0);
        // The clock captures the variable by reference, so assigning to it later moves the
        // object's time. The variable is declared first and therefore outlives the object.
        heliodial_t sun(52.52, 13.405, 1.0, [&now] { return now; });

        const QString sunset = QDateTime(QDate(2024, 3, 20), QTime(18, 18)).toString(Qt::TextDate);
        const QString sunrise = QDateTime(QDate(2024, 3, 20), QTime(6, 8)).toString(Qt::TextDate);
        // The texts have to match the log letter for letter, including their spelling. The first
        // entry comes from construction and the other six from one calculation. The angles appear
        // with six significant digits, so 37.534496 is logged as 37.5345.
        const QList<QPair<QString, QString>> expected {
            { "heliodial_t", "Starting astronomical watch engine ..." },
            { "Calculate", "Calculate Sun position for latitudine: 52.52 longitudine: 13.405 timezone: 1" },
            { "print", "Sunset : " + sunset },
            { "print", "Sunrice: " + sunrise },
            { "print", "Daylen : 12:10:00 Hour" },
            { "print", "Sun position azimuth   : 175.677 degr" },
            { "print", "Sun position altitudine: 37.5345 degr" },
        };
        QList<LogEntry> entries = capture.entries();
        // A mismatch ends the test here, which keeps the loop below from indexing past the end of
        // the expected list.
        QCOMPARE(entries.size(), expected.size());
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries.at(i).level, QStringLiteral("INFO"));
            QCOMPARE(entries.at(i).function, expected.at(i).first);
            QCOMPARE(entries.at(i).message, expected.at(i).second);
        }

        // Without recalc the values of construction time come back and
        // nothing is logged, even when the clock has moved on.
        now = secondsAt(QDate(2024, 3, 21), QTime(9, 30), 1.0);
        QCOMPARE(sun.getSunset(false).date(), QDate(2024, 3, 20));
        QCOMPARE(sun.getHeliodial(false).x(), 175.67749120018527);
        QCOMPARE(capture.entries().size(), expected.size());

        // A recalculation reads the clock again and logs one more round.
        QCOMPARE(sun.getSunrise(true).date(), QDate(2024, 3, 21));
        // The getter called with true has refreshed the whole object, so the other values can now
        // be read without asking for another calculation.
        QCOMPARE(sun.getUpdated(), QDateTime(QDate(2024, 3, 21), QTime(9, 30)));
        // Around the March equinox the declination grows from day to day, so a later date must
        // give a larger value.
        QVERIFY(sun.getDeclination() > 0.13313345961148398);
        // The local list is a copy taken before the recalculation, so it has to be fetched again
        // to see the new entries.
        entries = capture.entries();
        // Only the six calculation messages are added, making 13, since the starting message
        // belongs to construction.
        QCOMPARE(entries.size(), expected.size() + 6);
        QCOMPARE(entries.at(expected.size()).function, QStringLiteral("Calculate"));
        // The first 24 characters are the label up to the colon, which leaves the new angle out of
        // the comparison.
        QCOMPARE(entries.last().message.left(24), QStringLiteral("Sun position altitudine:"));
    }

    void comparison()
    {
        const LocalZone zone(1.0);
        const QDate date(2024, 3, 20);
        const auto noon = sunAt(52.52, 13.405, 1.0, date, QTime(12, 0));

        const LogCapture capture(QStringLiteral("heliodial.cpp"));
        // Copying takes over the results and the update time without calculating again, which is
        // why nothing may be logged.
        const heliodial_t copy(*noon);
        QVERIFY(capture.entries().isEmpty());
        QVERIFY(copy.parent() == nullptr);
        QVERIFY(copy.getInit());
        QCOMPARE(copy.getUpdated(), noon->getUpdated());
        QVERIFY(copy == *noon);
        // Both operators are checked in each case, so that one cannot change without the other
        // following.
        QVERIFY(!(copy != *noon));

        // The clock's seconds take no part in the calculation, so only the
        // moment of the update differs, and that is not compared.
        const auto laterInMinute = sunAt(52.52, 13.405, 1.0, date, QTime(12, 0, 40));
        QVERIFY(laterInMinute->getUpdated() != noon->getUpdated());
        QVERIFY(*laterInMinute == *noon);
        QVERIFY(!(*laterInMinute != *noon));

        // A minute later the sun has moved, though rise and set have not.
        const auto nextMinute = sunAt(52.52, 13.405, 1.0, date, QTime(12, 1));
        QCOMPARE(nextMinute->getSunrise(false), noon->getSunrise(false));
        QVERIFY(!(*nextMinute == *noon));
        QVERIFY(*nextMinute != *noon);

        // A shift of 0.02 degrees in latitude is enough to make two objects unequal, so the
        // comparison leaves no room for nearby places.
        const auto elsewhere = sunAt(52.5, 13.405, 1.0, date, QTime(12, 0));
        QVERIFY(*elsewhere != *noon);

        // Objects without a calculation are equal to each other and differ from a calculated one,
        // and a copy keeps that state.
        const heliodial_t blank;
        QVERIFY(blank == heliodial_t());
        QVERIFY(blank != *noon);
        QVERIFY(heliodial_t(blank) == blank);
    }
};

// Supplies a main function with a core application only, so no display is needed. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHeliodial)
#include "tst_heliodial.moc"
