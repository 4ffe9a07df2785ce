#pragma once
#include <QString>
#include <optional>

// What the windows ask of the platform, behind interfaces so that tests can script them.

class MessageBox
{
public:
    enum class Icon { None, Information, Critical };
    virtual ~MessageBox() = default;
    // Modal, one OK button; returns when the pupil has closed it. An empty title means the
    // application's title.
    virtual void show(const QString &text, const QString &title, Icon icon) = 0;
};

class EventPump
{
public:
    virtual ~EventPump() = default;
    // Dispatches what is pending; any handler may run inside, re-entrantly.
    virtual void pump() = 0;
};

class FileDialog
{
public:
    virtual ~FileDialog() = default;
    // The Open dialog; nothing when the pupil cancels or closes it.
    virtual std::optional<QString> openFileName() = 0;
};

inline const QString &applicationTitle()
{
    static const QString title = QStringLiteral("quevrin");
    return title;
}
