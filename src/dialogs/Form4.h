#pragma once
#include "toolkit/FormWindow.h"

class Form4 : public FormWindow
{
public:
    explicit Form4(Context &context);
};
