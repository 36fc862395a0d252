/*
 * Gives IDC_ROTATE the number under which code and resources share it.
 */
#pragma once

#define IDC_ROTATE 20407
