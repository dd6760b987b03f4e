# Sourced by the test scripts: gives the suite the same GStreamer elements on every machine.
#
# Qt Multimedia plays through GStreamer, which picks its audio sink and decoders from every
# plugin installed on the machine. A machine with an OpenAL, JACK or PulseAudio sink, or with
# gstreamer1.0-plugins-bad, would run the sound tests through other elements, with other threads
# and other allocations, than a machine without them; the verdict of the suite (and of the
# sanitized suite above all) would depend on what else happens to be installed. So the tests
# see a fixed set of plugins from gstreamer1.0-plugins-base and -good: the MP3 decoders, the
# converters and autoaudiosink, which finds no real sink among them and plays into its fake
# sink, in real time, with no sound device. The set and its registry live in the build folder.
#
#   source scripts/fixed-media-stack.sh BUILD_DIR

fixed_media_plugins=(
    coreelements typefindfunctions playback app audioconvert audioresample volume
    videoconvertscale autodetect mpg123 audioparsers id3demux apetag icydemux wavparse
)

use_fixed_media_stack() {
    local build
    build="$(cd "$1" && pwd)"
    local system_dir
    system_dir="/usr/lib/$(gcc -print-multiarch)/gstreamer-1.0"
    local dir="$build/media-stack/plugins"
    rm -rf "$build/media-stack"
    mkdir -p "$dir"
    local plugin
    for plugin in "${fixed_media_plugins[@]}"; do
        if [ -e "$system_dir/libgst$plugin.so" ]; then
            ln -s "$system_dir/libgst$plugin.so" "$dir/libgst$plugin.so"
        else
            echo "fixed media stack: libgst$plugin.so is not installed" >&2
            return 1
        fi
    done
    export GST_PLUGIN_SYSTEM_PATH_1_0="$dir"
    export GST_PLUGIN_PATH_1_0=""
    export GST_PLUGIN_PATH=""
    export GST_REGISTRY_1_0="$build/media-stack/registry.bin"
    # The registry is built in the test process itself, never by a helper process that a
    # sanitizer would also have to follow.
    export GST_REGISTRY_FORK=no
}
