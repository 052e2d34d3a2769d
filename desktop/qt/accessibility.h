// Screen readers' access to the controls through Qt's accessibility (AT-SPI on Linux).
#pragma once

// Makes every control widget tell screen readers its role, name, value and press action. Once per
// program, before screen readers first ask about the window.
void installControlAccessibility();
