/*
 * TabControl lays full-size TabPage children under a QTabBar. The bar's currentChanged drives
 * showPage, which shows one page and raises the bar back above it. Each TabPage paints the
 * tab-widget frame starting just below the bar.
 */
#include "ui/widgets/TabControl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

// The page behind the tab row: paints the panel frame below the tabs.
class TabPage : public QWidget {
public:
    TabPage(QWidget* parent, QTabBar* bar) : QWidget(parent), m_bar(bar) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        // The frame starts on the bar's bottom row, so the frame's top line and the tabs' lower
        // edge overlap.
        frame.rect = rect().adjusted(0, m_bar->height() - 1, 0, 0);
        frame.tabBarSize = m_bar->size();
        frame.shape = QTabBar::RoundedNorth;
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
    }

private:
    QTabBar* m_bar;
};

}  // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this)) {
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(false);
    // aboutToShow is emitted before showPage, so handlers can prepare the page while it is still
    // hidden.
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        emit aboutToShow(index);
        showPage(index);
        emit currentChanged(index);
    });
}

QWidget* TabControl::addPage(const QString& caption) {
    auto* page = new TabPage(this, m_bar);
    page->setGeometry(rect());
    m_pages.append(page);
    // The bar makes the first tab added current; the blocker keeps that silent, so showPage is
    // called directly.
    const QSignalBlocker block(m_bar);  // the first page added becomes current silently
    m_bar->addTab(caption);
    showPage(m_bar->currentIndex());
    m_bar->adjustSize();
    // A new page is a later sibling that stacks above the bar, so the bar is raised again.
    m_bar->raise();
    return page;
}

int TabControl::currentIndex() const { return m_bar->currentIndex(); }

void TabControl::setCurrentIndex(int index) { m_bar->setCurrentIndex(index); }

QString TabControl::tabText(int index) const { return m_bar->tabText(index); }

void TabControl::setTabText(int index, const QString& text) {
    m_bar->setTabText(index, text);
    m_bar->adjustSize();
}

void TabControl::resizeEvent(QResizeEvent*) {
    // Pages always match the whole control, the area under the bar included.
    for (QWidget* page : m_pages) page->setGeometry(rect());
    m_bar->adjustSize();
}

void TabControl::showPage(int index) {
    for (int i = 0; i < m_pages.size(); ++i) m_pages[i]->setVisible(i == index);
    m_bar->raise();
}
