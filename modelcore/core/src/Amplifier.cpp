/*
 * Construction and destruction of the amplifier, both left to the defaults.
 */
#include <modelcore/Amplifier.h>

Amplifier::Amplifier() = default;

Amplifier::~Amplifier() = default;
