/*
 * Turns a QDateTime into six unpadded decimal texts and joins them into the preview's sample
 * caption.
 */
#include "core/state/ClockTexts.h"

ClockTexts ClockTexts::capture(const QDateTime& now) {
    const QDate d = now.date();
    const QTime t = now.time();
    return {QString::number(d.year()), QString::number(d.month()),  QString::number(d.day()),
            QString::number(t.hour()), QString::number(t.minute()), QString::number(t.second())};
}

QString ClockTexts::caption() const {
    return ClockYear + u'/' + ClockMonth + u'/' + ClockDay + u' ' + ClockHour + u':' + ClockMinute +
           u':' + ClockSecond + QStringLiteral(" 25.5C");
}
