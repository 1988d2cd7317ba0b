#pragma once

#include <QDateTime>
#include <QString>

// The present date and time as the six plain decimal texts the editor shows and puts into
// file names: no leading zeros, month 1 to 12, hour 0 to 23.
struct ClockTexts {
    QString ClockYear;
    QString ClockMonth;
    QString ClockDay;
    QString ClockHour;
    QString ClockMinute;
    QString ClockSecond;

    static ClockTexts capture(const QDateTime& now);

    // The sample date line of the preview's title bars: "2008/2/19 14:0:5 25.5C".
    QString caption() const;
};
