#pragma once

#include <QObject>
#include <QUndoCommand>
#include <memory>
#include <vector>

// The history of a document's edits: a stack of commands that undo and redo move along, with a
// clean point (what was last opened or saved) and a memory limit. A command pushed when it is
// already done merges into the one before it when both have the same id() and mergeWith()
// agrees, as on Qt's undo stack. Past the memory limit the oldest steps are forgotten first,
// never the one just made.
class SkinHistory : public QObject {
    Q_OBJECT

public:
    // What a step keeps in memory, in bytes, as its command reports it.
    class Step : public QUndoCommand {
    public:
        virtual qint64 cost() const = 0;
    };

    explicit SkinHistory(QObject* parent = nullptr);
    ~SkinHistory() override;

    // Takes a command whose change is already made; its redo() is not called now.
    void push(Step* step);

    int count() const { return int(m_steps.size()); }
    // The number of steps done: those undo can take back.
    int index() const { return m_index; }
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < count(); }
    void undo();
    void redo();

    bool isClean() const { return m_clean == m_index; }
    void setClean();
    // Forgets every step; the present point is the clean one.
    void clear();

    // The memory the steps may keep; the oldest go first past it.
    void setMemoryLimit(qint64 bytes);
    qint64 memoryLimit() const { return m_limit; }
    qint64 memoryUsed() const;

signals:
    void cleanChanged(bool clean);

private:
    void dropOldest();
    void announce(bool wasClean);

    std::vector<std::unique_ptr<Step>> m_steps;
    int m_index = 0;
    int m_clean = 0;  // -1: the clean point was forgotten
    qint64 m_limit = 256ll << 20;
};
