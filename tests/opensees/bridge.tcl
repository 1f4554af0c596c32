# Runs an OpenSees Tcl script in tclsh with OpenSeesPy's engine: each
# OpenSees command goes out on standard output as a line "\x01name args",
# and its result comes back on standard input as one line, a Tcl list.
# Blocks (section Fiber ..., pattern Plain ...) are evaluated here, their
# commands forwarded one by one, as OpenSees evaluates them.
#   tclsh bridge.tcl SCRIPT.tcl

proc forward {name args} {
    puts stdout "\x01[list $name {*}$args]"
    flush stdout
    return [gets stdin]
}

foreach name {wipe model uniaxialMaterial patch layer fiber geomTransf beamIntegration node fix
              element timeSeries load constraints numberer system test algorithm integrator
              analysis analyze loadConst nodeDisp getLoadFactor eleForce} {
    proc $name {args} "forward $name {*}\$args"
}

# A fibre section and a load pattern hold a block, their last argument:
# the command first, then what the block holds.
proc section {args} {
    if {[lindex $args 0] ne "Fiber"} {
        return [forward section {*}$args]
    }
    forward section {*}[lrange $args 0 end-1]
    uplevel 1 [lindex $args end]
}
proc pattern {args} {
    forward pattern {*}[lrange $args 0 end-1]
    uplevel 1 [lindex $args end]
}

set argv0 [lindex $argv 0]
source [lindex $argv 0]
