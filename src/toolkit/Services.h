#pragma once
#include <QString>
#include <functional>
#include <optional>

// What the windows ask of the platform, behind interfaces so that tests can script them.

// How deep the program is inside its own event loops (message boxes, file dialogs, pumps). A
// window discarded by its close box is deleted only at depth 0, when no handler of it can still
// be on the stack.
class LoopNesting
{
public:
    int depth() const { return m_depth; }
    // Called each time the outermost of our loops returns.
    void setOnOutermostReturn(std::function<void()> action) { m_onOutermostReturn = std::move(action); }

private:
    friend class LoopScope;
    int m_depth = 0;
    std::function<void()> m_onOutermostReturn;
};

class LoopScope
{
public:
    explicit LoopScope(LoopNesting &nesting) : m_nesting(nesting) { ++m_nesting.m_depth; }
    ~LoopScope()
    {
        if (--m_nesting.m_depth == 0 && m_nesting.m_onOutermostReturn)
            m_nesting.m_onOutermostReturn();
    }
    LoopScope(const LoopScope &) = delete;
    LoopScope &operator=(const LoopScope &) = delete;

private:
    LoopNesting &m_nesting;
};

// Each service marks its loop itself, whatever the implementation behind it, in the way
// QIODevice::read() calls readData().
class Service
{
public:
    explicit Service(LoopNesting &nesting) : m_nesting(nesting) {}
    virtual ~Service() = default;
    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;
    LoopNesting &nesting() const { return m_nesting; }

private:
    LoopNesting &m_nesting;
};

class MessageBox : public Service
{
public:
    enum class Icon { None, Information, Critical };
    using Service::Service;
    // Modal, one OK button; returns when the pupil has closed it. An empty title means the
    // application's title.
    void show(const QString &text, const QString &title, Icon icon)
    {
        LoopScope scope(nesting());
        showModal(text, title, icon);
    }

protected:
    virtual void showModal(const QString &text, const QString &title, Icon icon) = 0;
};

class EventPump : public Service
{
public:
    using Service::Service;
    // Dispatches what is pending; any handler may run inside, re-entrantly.
    void pump()
    {
        LoopScope scope(nesting());
        pumpEvents();
    }

protected:
    virtual void pumpEvents() = 0;
};

class FileDialog : public Service
{
public:
    using Service::Service;
    // The Open dialog; nothing when the pupil cancels or closes it.
    std::optional<QString> openFileName()
    {
        LoopScope scope(nesting());
        return chooseFile();
    }

protected:
    virtual std::optional<QString> chooseFile() = 0;
};

inline const QString &applicationTitle()
{
    static const QString title = QStringLiteral("quevrin");
    return title;
}
