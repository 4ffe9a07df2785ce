#pragma once
#include "toolkit/Forms.h"
#include "toolkit/Services.h"

#include <functional>

// One run of the program: the platform services every window is handed, and the windows.
struct Context
{
    Context(MessageBox &messageBox, EventPump &eventPump, FileDialog &fileDialog,
            std::function<void()> onEnd)
        : messages(messageBox), pump(eventPump), files(fileDialog),
          endProgram(std::move(onEnd)), forms(*this, eventPump.nesting())
    {
        Q_ASSERT(&messageBox.nesting() == &eventPump.nesting() && &fileDialog.nesting() == &eventPump.nesting());
    }
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;

    MessageBox &messages;
    EventPump &pump;
    FileDialog &files;
    std::function<void()> endProgram;
    Forms forms;
};
