/* Added to the linker's own script for the Windows programs (lean_runtime in
   ProjectRules.cmake): they never unwind, so the unwind tables of the prebuilt runtime
   libraries are dropped. crtbegin.o keeps its own, which its start-up code names. */
SECTIONS
{
  /DISCARD/ : { *(EXCLUDE_FILE(*crtbegin.o) .eh_frame*) }
}
INSERT BEFORE .eh_frame;
