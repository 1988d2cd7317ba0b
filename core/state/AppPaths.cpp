#include "core/state/AppPaths.h"

AppPaths::AppPaths(QString appFolder) : m_appFolder(std::move(appFolder)) {
    while (m_appFolder.size() > 1 && m_appFolder.endsWith(u'/')) m_appFolder.chop(1);
}
