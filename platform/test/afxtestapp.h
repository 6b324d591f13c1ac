// What a test's or benchmark's own main sets up once its Qt application exists, as a program's
// start does: numbers in the C locale and Qt's own texts in German.
#pragma once

void AfxTestSetUpApplication();
