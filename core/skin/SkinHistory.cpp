#include "core/skin/SkinHistory.h"

SkinHistory::SkinHistory(QObject* parent) : QObject(parent) {}

SkinHistory::~SkinHistory() = default;

void SkinHistory::push(Step* step) {
    std::unique_ptr<Step> owned(step);
    const bool wasClean = isClean();
    // What was undone is gone once something new is done.
    if (m_index < count()) {
        if (m_clean > m_index) m_clean = -1;
        m_steps.erase(m_steps.begin() + m_index, m_steps.end());
    }
    // A step merges into the one before it, unless that one is the clean point's.
    Step* top = m_index > 0 ? m_steps[std::size_t(m_index - 1)].get() : nullptr;
    if (top && step->id() != -1 && top->id() == step->id() && m_clean != m_index &&
        top->mergeWith(step)) {
        announce(wasClean);
        return;
    }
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
    m_clean = m_index;
    announce(wasClean);
}

void SkinHistory::clear() {
    const bool wasClean = isClean();
    m_steps.clear();
    m_index = 0;
    m_clean = 0;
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
    // The step just made always stays, whatever it costs.
    while (used > m_limit && m_index > 1) {
        used -= m_steps.front()->cost();
        m_steps.erase(m_steps.begin());
        --m_index;
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
    }
}

void SkinHistory::announce(bool wasClean) {
    if (isClean() != wasClean) emit cleanChanged(isClean());
}
