#pragma once
// A helper of model's sources named as one of its internal folder's headers.
