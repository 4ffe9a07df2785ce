#pragma once
#include "toolkit/FormWindow.h"

class Form9 : public FormWindow
{
public:
    explicit Form9(Context &context);
};
