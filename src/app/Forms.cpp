// Creation of every window, the one place that knows them all.
#include "toolkit/Forms.h"

#include "app/Form1.h"
#include "app/Form10.h"
#include "dialogs/Form11.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/Form9.h"
#include "verification/Form7.h"
#include "verification/Form8.h"

// Maps a window number to a new window of the matching class, and gives each window a typed
// accessor. Each accessor passes its number to obtain and casts the result without any run-time
// check, so the cast holds only while create builds that same class for that number. A new window
// therefore needs its case and its accessor added together, with one number. The windows share one
// context, and a number outside 1 to 11 gives nullptr.
QWidget *Forms::create(int n)
{
    switch (n) {
    case 1: return new Form1(m_context);
    case 2: return new Form2(m_context);
    case 3: return new Form3(m_context);
    case 4: return new Form4(m_context);
    case 5: return new Form5(m_context);
    case 6: return new Form6(m_context);
    case 7: return new Form7(m_context);
    case 8: return new Form8(m_context);
    case 9: return new Form9(m_context);
    case 10: return new Form10(m_context);
    case 11: return new Form11(m_context);
    }
    return nullptr;
}

Form1 *Forms::form1() { return static_cast<Form1 *>(obtain(1)); }
Form2 *Forms::form2() { return static_cast<Form2 *>(obtain(2)); }
Form3 *Forms::form3() { return static_cast<Form3 *>(obtain(3)); }
Form4 *Forms::form4() { return static_cast<Form4 *>(obtain(4)); }
Form5 *Forms::form5() { return static_cast<Form5 *>(obtain(5)); }
Form6 *Forms::form6() { return static_cast<Form6 *>(obtain(6)); }
Form7 *Forms::form7() { return static_cast<Form7 *>(obtain(7)); }
Form8 *Forms::form8() { return static_cast<Form8 *>(obtain(8)); }
Form9 *Forms::form9() { return static_cast<Form9 *>(obtain(9)); }
Form10 *Forms::form10() { return static_cast<Form10 *>(obtain(10)); }
Form11 *Forms::form11() { return static_cast<Form11 *>(obtain(11)); }
