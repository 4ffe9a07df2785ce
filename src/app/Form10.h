#pragma once
#include "toolkit/FormWindow.h"

class Form10 : public FormWindow
{
public:
    explicit Form10(Context &context);
};
