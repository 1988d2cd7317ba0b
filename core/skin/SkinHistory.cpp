#include "core/skin/SkinHistory.h"

SkinHistory::SkinHistory(QObject* parent) : QObject(parent) {}

SkinHistory::~SkinHistory() = default;

quint64 SkinHistory::position() const {
    return m_index > 0 ? m_steps[std::size_t(m_index - 1)]->m_position : m_base;
}

void SkinHistory::keepPresent() { m_kept = position(); }

void SkinHistory::push(Step* step) {
    std::unique_ptr<Step> owned(step);
    const bool wasClean = isClean();
    // What was undone is gone once something new is done.
    if (m_index < count()) m_steps.erase(m_steps.begin() + m_index, m_steps.end());
    // A step merges into the one before it, unless that one leads to a state kept (the clean
    // one, say). The merged step leads to a new state.
    Step* top = m_index > 0 ? m_steps[std::size_t(m_index - 1)].get() : nullptr;
    if (top && step->id() != -1 && top->id() == step->id() && top->m_position != m_kept &&
        top->m_position != m_clean && top->mergeWith(step)) {
        top->m_position = ++m_last;
        announce(wasClean);
        return;
    }
    owned->m_position = ++m_last;
    m_steps.push_back(std::move(owned));
    ++m_index;
    dropOldest();
    announce(wasClean);
}

void SkinHistory::undo() {
    if (!canUndo()) return;
    const bool wasClean = isClean();
    --m_index;
    m_steps[std::size_t(m_index)]->undo();
    announce(wasClean);
}

void SkinHistory::redo() {
    if (!canRedo()) return;
    const bool wasClean = isClean();
    m_steps[std::size_t(m_index)]->redo();
    ++m_index;
    announce(wasClean);
}

void SkinHistory::setClean() {
    const bool wasClean = isClean();
    m_clean = position();
    m_kept = m_clean;
    announce(wasClean);
}

void SkinHistory::clear() {
    const bool wasClean = isClean();
    m_steps.clear();
    m_index = 0;
    m_base = ++m_last;
    m_clean = m_base;
    announce(wasClean);
}

void SkinHistory::setMemoryLimit(qint64 bytes) {
    m_limit = bytes;
    dropOldest();
}

qint64 SkinHistory::memoryUsed() const {
    qint64 used = 0;
    for (const auto& step : m_steps) used += step->cost();
    return used;
}

void SkinHistory::dropOldest() {
    qint64 used = memoryUsed();
    // The step just made always stays, whatever it costs. The state before the first step kept
    // is the state the last one forgotten led to.
    while (used > m_limit && m_index > 1) {
        used -= m_steps.front()->cost();
        m_base = m_steps.front()->m_position;
        m_steps.erase(m_steps.begin());
        --m_index;
    }
}

void SkinHistory::announce(bool wasClean) {
    emit positionChanged();
    if (isClean() != wasClean) emit cleanChanged(isClean());
}
