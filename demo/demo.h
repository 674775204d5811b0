#pragma once

// Registers the demo types under the import "KorelDemo 1.0".
void korelDemoRegisterTypes();
