#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

// A tab control whose pages cover the whole control, tab row included, so that the controls of
// a page are placed in the control's own coordinates. The tab row is drawn over the pages.
class TabControl : public QWidget {
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);

    // Adds a page with `caption` and returns it; children of the page use control coordinates.
    QWidget* addPage(const QString& caption);

    int count() const { return static_cast<int>(m_pages.size()); }
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    QWidget* page(int index) const { return m_pages.value(index); }
    QTabBar* tabBar() const { return m_bar; }

signals:
    // A change of the current tab to `index`, before its page shows.
    void aboutToShow(int index);
    // Every change of the current tab, by the user or the program, once its page shows.
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int index);

    QTabBar* m_bar;
    QList<QWidget*> m_pages;
};
