#pragma once
#include "toolkit/FormWindow.h"

class Form3 : public FormWindow
{
public:
    explicit Form3(Context &context);
};
