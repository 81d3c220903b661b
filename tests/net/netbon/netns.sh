#!/bin/sh
# Runs a command inside the fresh network namespace made by `unshare -n`: only
# a loopback interface, brought up and given a multicast route, so mDNS
# traffic of the tests never reaches a real network.
set -e
ip link set lo up
ip link set lo multicast on
ip route add 224.0.0.0/4 dev lo
TAVODESK_NETNS=1 exec "$@"
