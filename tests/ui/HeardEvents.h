// What a screen reader hears from the window, read through Qt's
// accessibility events: each event with its object's role and text as they
// stood when it came. Qt sends nothing until a screen reader has switched
// the platform's accessibility on, which the offscreen platform never does
// by itself; a HeardEvents switches it on for as long as it lives.
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

namespace seawrangler::test {

class HeardEvents {
public:
    struct Heard {
        QAccessible::Event type;
        QAccessible::Role role;
        QObject* object;  // null for the squares, which are no objects
        QString name;
        QString text;  // the whole text, of an object that has one
    };

    HeardEvents();
    ~HeardEvents();
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    // The names of the objects of role the events of type came from, in turn.
    std::vector<QString> Names(QAccessible::Event type, QAccessible::Role role) const;
    // Each news as it was shown.
    std::vector<QString> News() const {
        return Names(QAccessible::ObjectShow, QAccessible::Notification);
    }

    std::vector<Heard> heard;

private:
    static void Hear(QAccessibleEvent* event);
    static inline HeardEvents* listening_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace seawrangler::test
