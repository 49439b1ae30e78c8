#include <leaf/Leaf.h>
#include "LeafSupport.h"
#include <cairo.h>
#include <cairo-ft.h>
// Not in leaf's row:
#include <model/Model.h>
#include <libxml/parser.h>
// Not in the table at all:
#include <gtk/gtk.h>
#include "Missing.h"
