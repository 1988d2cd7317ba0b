#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
// On Windows libarchive converts names itself between UTF-8, UTF-16 and the code pages with the
// Windows API, whatever the C library's locale, and Windows has no per-thread POSIX locales:
// nothing is needed there. (The constructor is written out so that an object held for its
// lifetime alone is not taken for an unused variable.)
class Utf8Names {
public:
    Utf8Names() {}
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;
};
#else
#include <locale.h>

// libarchive gives and takes names in the character set of the current locale: under the "C"
// locale (a service, a bare shell, CI) a name beyond ASCII has no form at all and comes out
// empty. Qt names files in UTF-8 whatever the locale, so archives are read and written with a
// UTF-8 character type on the calling thread while this object lives; the thread's locale is
// put back after. Where the system has no UTF-8 locale, the current one stays.
class Utf8Names {
public:
    Utf8Names() : m_utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0))) {
        if (m_utf8) m_previous = uselocale(m_utf8);
    }
    ~Utf8Names() {
        if (!m_utf8) return;
        uselocale(m_previous);
        freelocale(m_utf8);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t m_utf8;
    locale_t m_previous = locale_t(0);
};
#endif
