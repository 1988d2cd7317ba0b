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

    private:
        friend class SkinHistory;
        quint64 m_position = 0;  // the state this step leads to, as position() names it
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

    // The state the document is in, as a number no other state of this history has had: it
    // changes with every step done, undone or redone, and a step that merges into the one before
    // it makes a new state too. A document remembers the position it was saved at.
    quint64 position() const;
    // Keeps the step that led to the present state from taking in the next one, so that the
    // present state stays one undo can come back to (the state just saved).
    void keepPresent();

    bool isClean() const { return m_clean == position(); }
    void setClean();
    // Forgets every step; the present point is the clean one.
    void clear();

    // The memory the steps may keep; the oldest go first past it.
    void setMemoryLimit(qint64 bytes);
    qint64 memoryLimit() const { return m_limit; }
    qint64 memoryUsed() const;

signals:
    void cleanChanged(bool clean);
    // The present state changed: position() names another one.
    void positionChanged();

private:
    void dropOldest();
    void announce(bool wasClean);

    std::vector<std::unique_ptr<Step>> m_steps;
    int m_index = 0;
    quint64 m_base = 0;     // the position before the first step kept
    quint64 m_last = 0;     // the last position given out
    quint64 m_clean = 0;    // the position last marked clean
    quint64 m_kept = 0;     // the position no step may merge into
    qint64 m_limit = 256ll << 20;
};
