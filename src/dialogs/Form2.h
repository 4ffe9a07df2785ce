#pragma once
#include "toolkit/FormWindow.h"

class Form2 : public FormWindow
{
public:
    explicit Form2(Context &context);
};
