#!/usr/bin/python3
"""A stand-in for the session's accessibility service: owns org.a11y.Bus on
the session bus that DBUS_SESSION_BUS_ADDRESS names and answers GetAddress
on /org/a11y/bus with the address given, or with an error where none is.
Prints "ready" once it owns the name.
    stand_in_accessibility_service.py [<address>]"""
import sys

from gi.repository import Gio, GLib

SERVICE = "org.a11y.Bus"
INTERFACE = Gio.DBusNodeInfo.new_for_xml(f"""
<node><interface name="{SERVICE}">
  <method name="GetAddress"><arg type="s" direction="out"/></method>
</interface></node>""").interfaces[0]
DO_NOT_QUEUE = 4
PRIMARY_OWNER = 1


def main():
    address = sys.argv[1] if len(sys.argv) > 1 else None

    def answer(_connection, _sender, _path, _interface, _method, _parameters, invocation):
        if address is None:
            invocation.return_dbus_error("org.example.Error.Refused", "no address to give")
        else:
            invocation.return_value(GLib.Variant("(s)", (address,)))

    connection = Gio.bus_get_sync(Gio.BusType.SESSION)
    connection.register_object("/org/a11y/bus", INTERFACE, answer)
    owned = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                 "RequestName", GLib.Variant("(su)", (SERVICE, DO_NOT_QUEUE)),
                                 GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, -1, None)
    if owned.unpack()[0] != PRIMARY_OWNER:
        sys.exit(f"{SERVICE} is owned already")
    print("ready", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
