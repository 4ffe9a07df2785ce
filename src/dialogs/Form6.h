#pragma once
#include "toolkit/FormWindow.h"

class Form6 : public FormWindow
{
public:
    explicit Form6(Context &context);
};
