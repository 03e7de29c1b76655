#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <utility>

// One registration in a TargetTable, undone when the handle goes: a window keeps it as a
// member, so that nothing writes into the window once it is gone.
class [[nodiscard]] TargetRegistration {
public:
    TargetRegistration() = default;
    explicit TargetRegistration(std::function<void()> undo) : undo(std::move(undo)) {}
    TargetRegistration(TargetRegistration &&other) noexcept : undo(std::exchange(other.undo, {})) {}
    TargetRegistration &operator=(TargetRegistration &&other) noexcept {
        if (this != &other) {
            release();
            undo = std::exchange(other.undo, {});
        }
        return *this;
    }
    TargetRegistration(const TargetRegistration &) = delete;
    TargetRegistration &operator=(const TargetRegistration &) = delete;
    ~TargetRegistration() { release(); }

private:
    void release() {
        if (undo)
            std::exchange(undo, {})();
    }
    std::function<void()> undo;
};

// The function each caller tag has registered for the shared dialogs to hand their results
// to. A newer registration of a tag replaces the older, and the older handle then leaves
// it in place.
template <class Target> class TargetTable {
public:
    TargetRegistration set(const QString &tag, Target target) {
        const quint64 id = ++lastId;
        entries.insert(tag, Entry{id, std::move(target)});
        return TargetRegistration([this, tag, id] {
            if (entries.value(tag).id == id)
                entries.remove(tag);
        });
    }

    // An empty function for a tag that nobody registered.
    Target get(const QString &tag) const { return entries.value(tag).target; }

private:
    struct Entry {
        quint64 id = 0;
        Target target;
    };
    QHash<QString, Entry> entries;
    quint64 lastId = 0;
};
