#pragma once
#include <lib/Core.h>
