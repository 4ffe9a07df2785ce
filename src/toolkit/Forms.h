#pragma once
#include "toolkit/Services.h"

#include <QObject>
#include <array>
#include <vector>

class QWidget;
struct Context;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;
class Form10;
class Form11;

// Every window exists at most once and is created with its design values the first time anything
// refers to it. A dialog closed by its close box is forgotten at once (the next reference creates
// it anew) but deleted only when no pump, message box or file dialog of ours is running, since a
// handler of it may still be on the stack.
class Forms : public QObject
{
    Q_OBJECT

public:
    Forms(Context &context, LoopNesting &nesting);
    ~Forms() override;

    Form1 *form1();
    Form2 *form2();
    Form3 *form3();
    Form4 *form4();
    Form5 *form5();
    Form6 *form6();
    Form7 *form7();
    Form8 *form8();
    Form9 *form9();
    Form10 *form10();
    Form11 *form11();

    // The window numbered n if it exists, without creating it.
    QWidget *existing(int n) const { return m_windows.at(n); }
    bool exists(int n) const { return m_windows.at(n) != nullptr; }
    bool shown(int n) const;

    void discard(QWidget *window);
    int parkedCount() const { return int(m_parked.size()); }

    // Variables of a window that outlive it.
    float decalage = 0;

private:
    QWidget *obtain(int n);
    QWidget *create(int n);  // in app/Forms.cpp, where every window is known
    void scheduleFlush();
    void flushParked();

    Context &m_context;
    std::array<QWidget *, 12> m_windows{};
    std::vector<QWidget *> m_parked;
    LoopNesting &m_nesting;
    bool m_flushScheduled = false;
};
