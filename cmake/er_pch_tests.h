// The program's common headers and GoogleTest, compiled once per build for every test program.
#pragma once

#include "er_pch.h"

#include <gtest/gtest.h>
