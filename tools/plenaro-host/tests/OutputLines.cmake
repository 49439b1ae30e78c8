# plenaro_pop_line(LINE TEXT): takes the first line of the variable TEXT into LINE, without its line
# break, and leaves the rest in TEXT (empty after a last line with no break). A line at a time, not a
# list, because a line of JSON may hold the ";" that would split a list.
macro(plenaro_pop_line line_var text_var)
  string(FIND "${${text_var}}" "\n" plenaro_end)
  if(plenaro_end EQUAL -1)
    set(${line_var} "${${text_var}}")
    set(${text_var} "")
  else()
    string(SUBSTRING "${${text_var}}" 0 ${plenaro_end} ${line_var})
    math(EXPR plenaro_next "${plenaro_end} + 1")
    string(SUBSTRING "${${text_var}}" ${plenaro_next} -1 ${text_var})
  endif()
endmacro()
